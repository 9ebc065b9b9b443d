#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace orvek {

// The command line's host: messages go to standard error, and every question
// takes its default answer (or Yes, when told so).
class CliHost : public Host {
public:
    explicit CliHost(std::ostream& err = std::cerr) : err_(err) {}
    int messageBox(const MessageBoxSpec& spec) override;
    // A data file changed on disk while the command ran: nothing is
    // overwritten. The one-line reason goes to standard error and the answer
    // is Cancel, so the write is refused and the command fails; running it
    // again reads the new contents.
    int askFileChanged(const MessageBoxSpec& question, const std::vector<std::string>& files) override;
    int messagesShown() const { return shown_; }
    // Questions (Yes/No) are answered Yes instead of their default (--yes).
    bool answerYes = false;

private:
    std::ostream& err_;
    int shown_ = 0;
};

} // namespace orvek
