/*
 * Answers the document's questions on the command line without waiting for input. Each message is
 * flattened to one line on the error stream and counted, and the returned button id is taken as
 * the user's choice.
 */
#include "app/cli/CliHost.h"

#include <string>

namespace orvek {

int CliHost::messageBox(const MessageBoxSpec& spec) {
    ++shown_;
    std::string text = spec.text;
    for (auto& c : text)
        if (c == '\n') c = ' ';
    err_ << "orvek-cli: " << text << '\n';
    // Precedence of the answer: --yes wins only for Yes/No questions; then the question's own
    // non-zero default button; then a fixed answer per button set, with Yes/No/Cancel falling back
    // to Cancel.
    if (answerYes && spec.buttons == Buttons::YesNo) return IDYES;
    if (spec.defaultButton) return spec.defaultButton;
    switch (spec.buttons) {
    case Buttons::Ok: case Buttons::OkCancel: return IDOK;
    case Buttons::YesNo: return IDYES;
    case Buttons::YesNoCancel: return IDCANCEL;
    }
    return IDOK;
}

int CliHost::askFileChanged(const MessageBoxSpec&, const std::vector<std::string>& files) {
    ++shown_;
    std::string names;
    // Joins the file names with ", ", so the first name gets no separator.
    for (const auto& f : files) names += (names.empty() ? "" : ", ") + f;
    err_ << "orvek-cli: " << names
         << " changed on disk while the command ran (another program or a synchronisation tool wrote it); "
            "nothing was written to it, run the command again\n";
    return IDCANCEL;
}

} // namespace orvek
