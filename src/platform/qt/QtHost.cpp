/*
 * Carries out, with Qt, the host services that the platform-neutral code asks for: message boxes,
 * modal dialogs and property sheets, pop-up menus, file, folder, colour and font choosers, the
 * clipboard, help pages, status text, event pumping, picture decoding and printing. The window
 * each of them opens is given by ownerWindow(): the modal dialog on top, else the main window set
 * on the host, else the active window. Printing goes through QtPagedJob, which begins one QPainter
 * on a paged device when it is made and ends it once, at finish or on destruction. A flag set from
 * the application's aboutToQuit signal stops pumpMessages from processing further events.
 */
#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QUrl>

#include "platform/Dialog.h"
#include "platform/PropertySheet.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDialogView.h"
#include "platform/qt/QtHelpWindow.h"
#include "platform/qt/QtIcons.h"
#include "platform/qt/QtPropertySheet.h"
#include "resources/HelpTopics.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"

namespace orvek {

namespace {

// Adapts a paged paint device to PrintJob. A canvas exists only if the painter began on the
// device, so started() must be checked before canvas() is used. ok_ gathers failures: once a
// newPage or end fails, every later call reports false.
class QtPagedJob : public PrintJob {
public:
    explicit QtPagedJob(std::unique_ptr<QPagedPaintDevice> device) : device_(std::move(device)) {
        if (painter_.begin(device_.get())) canvas_ = std::make_unique<QtCanvas>(painter_);
    }
    // Ending here means a job dropped without finish() still closes its document; finish() can run
    // twice because it checks isActive() first.
    ~QtPagedJob() override { finish(); }
    bool started() const { return canvas_ != nullptr; }
    Canvas& canvas() override { return *canvas_; }
    bool startPage() override {
        // The first page is the one the device already has open, and each later call asks for a
        // new one. Three pages therefore call newPage twice.
        if (pages_++ > 0) ok_ = device_->newPage() && ok_;
        return ok_;
    }
    bool endPage() override { return ok_; }
    bool finish() override {
        if (painter_.isActive()) ok_ = painter_.end() && ok_;
        return ok_;
    }

private:
    std::unique_ptr<QPagedPaintDevice> device_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
    int pages_ = 0;
    bool ok_ = true;
};

// Builds a Qt name filter from the spec's semicolon-separated patterns, adding case variants.
// "*.Txt" gives "*.Txt *.TXT *.txt", while "*.txt" gives "*.txt *.TXT" because its lower-case form
// adds nothing. Empty entries are skipped, and a list left empty becomes "*" so that the dialog
// still lists every file.
QString nameFilter(const OpenFileSpec& spec) {
    QStringList patterns;
    for (const QString& p : qs(spec.pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = p.trimmed();
        patterns << pattern;
        // File names on this platform are case-sensitive; the pattern is not meant to be.
        if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
        if (pattern.toLower() != pattern) patterns << pattern.toLower();
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    return QStringLiteral("%1 (%2)").arg(qs(spec.filterName), patterns.join(QLatin1Char(' ')));
}

// An empty caption falls back to the program name, so a box never has a blank title.
QString caption(const std::string& text) {
    return text.empty() ? qs(stringText(sid::programName)) : qs(text);
}

} // namespace

// Returns null instead of a job whose painter failed to begin, so any job returned has a canvas.
std::unique_ptr<PrintJob> pagedPrintJob(std::unique_ptr<QPagedPaintDevice> device) {
    auto job = std::make_unique<QtPagedJob>(std::move(device));
    if (!job->started()) return nullptr;
    return job;
}

// The connection is made on quitWatch_, so it ends with the host. With no application instance, a
// quit is never noticed.
QtHost::QtHost() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &quitWatch_, [this] { quitting_ = true; });
}

// The help window is made with no parent (see showHelpFile), so nothing else deletes it.
QtHost::~QtHost() { delete help_.data(); }

QWidget* QtHost::ownerWindow() const {
    // The dialog on top, else the main window (never the help window, which may be the active one).
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (main_) return main_.data();
    // Reached only when no main window is set; the result may be null.
    return QApplication::activeWindow();
}

// Maps the neutral spec to a QMessageBox and returns the IDOK, IDCANCEL, IDYES or IDNO value of
// the button chosen. Plain-text format makes any markup in the message show literally.
int QtHost::messageBox(const MessageBoxSpec& spec) {
    QMessageBox box(ownerWindow());
    box.setWindowTitle(caption(spec.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(qs(spec.text));
    switch (spec.icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Pairs the value returned with its default label and its Qt role. The order of the choices is
    // the order in which spec.buttonTexts overrides the labels.
    struct Choice {
        int id;
        int textId;
        QMessageBox::ButtonRole role;
    };
    std::vector<Choice> choices;
    switch (spec.buttons) {
    case Buttons::Ok: choices = {{IDOK, sid::buttonOk, QMessageBox::AcceptRole}}; break;
    case Buttons::OkCancel:
        choices = {{IDOK, sid::buttonOk, QMessageBox::AcceptRole}, {IDCANCEL, sid::buttonCancel, QMessageBox::RejectRole}};
        break;
    case Buttons::YesNo:
        choices = {{IDYES, sid::buttonYes, QMessageBox::YesRole}, {IDNO, sid::buttonNo, QMessageBox::NoRole}};
        break;
    case Buttons::YesNoCancel:
        choices = {{IDYES, sid::buttonYes, QMessageBox::YesRole},
                   {IDNO, sid::buttonNo, QMessageBox::NoRole},
                   {IDCANCEL, sid::buttonCancel, QMessageBox::RejectRole}};
        break;
    }
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Choice& c = choices[i];
        // A question's own captions replace the standard words.
        const std::string text =
            i < spec.buttonTexts.size() ? spec.buttonTexts[i] : std::string(stringText(c.textId));
        buttons.emplace_back(box.addButton(qs(text), c.role), c.id);
    }
    // The default button is the one asked for, else the first.
    QPushButton* defaultButton = buttons.front().first;
    // With YesNoCancel and defaultButton IDNO, the second button becomes the default. An id that
    // matches no choice keeps the first button.
    for (auto& [b, id] : buttons)
        if (id == spec.defaultButton) defaultButton = b;
    box.setDefaultButton(defaultButton);
    // Escape: Cancel, No, or the only button.
    box.setEscapeButton(buttons.back().first);
    box.exec();
    // clickedButton() is null when the box is closed without a button, so nothing matches here and
    // the fallback below answers.
    for (auto& [b, id] : buttons)
        if (box.clickedButton() == b) return id;
    // A box dismissed without a click answers as its escape button would: OK, No or Cancel.
    switch (spec.buttons) {
    case Buttons::Ok: return IDOK;
    case Buttons::YesNo: return IDNO;
    case Buttons::OkCancel: case Buttons::YesNoCancel: return IDCANCEL;
    }
    return IDCANCEL;
}

// The model is attached and initialised before any window exists. A dialog that ends during init
// returns its result without ever being shown.
int QtHost::runDialog(Dialog& dialog) {
    dialog.attach(*this);
    dialog.init();
    if (dialog.ended()) return dialog.result();
    QWidget* owner = ownerWindow();
    int result = IDCANCEL;
    // Property sheets are tested for first because they are Dialogs too, and they need their own
    // window type.
    if (auto* sheet = dynamic_cast<PropertySheet*>(&dialog)) {
        QtPropertySheetWindow window(*sheet, owner);
        result = window.exec();
    } else {
        QtDialogWindow window(dialog, owner);
        window.setWindowIcon(programIcon());
        result = window.exec();
    }
    // The keys go back to the window that opened the dialog, even where no
    // window manager hands the focus back.
    if (owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
    return result;
}

// Returns the chosen item's command, or 0 when the menu is dismissed. Items with command 0 become
// separators, so 0 is never a chosen command.
int QtHost::popupMenu(const std::vector<MenuItem>& items, Point at, const Dialog* owner) {
    QtDialogView* view = QtDialogView::viewOf(owner);
    QMenu menu(view ? static_cast<QWidget*>(view) : ownerWindow());
    for (const MenuItem& item : items) {
        if (item.command == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(qs(item.text));
        a->setData(item.command);
        a->setEnabled(item.enabled);
    }
    // With no view for the owner, at is used as screen coordinates. With a view, it is taken
    // relative to that view.
    QPoint global(at.x, at.y);
    if (view) {
        // A menu at no particular point of its dialog opens under the button that asked for it.
        QWidget* pressed = view->widgetOf(view->lastPressed());
        // For a pressed button 24 pixels high, the menu opens at its bottom-left corner, 24 pixels
        // below its top. With no pressed widget known, the point is mapped from the view's
        // top-left.
        if (at == Point{} && pressed) global = pressed->mapToGlobal(QPoint(0, pressed->height()));
        else global = view->mapToGlobal(global);
    }
    QAction* chosen = menu.exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

// Returns the first selected file, or no value on cancel. With mustExist only an existing file is
// accepted; otherwise any name may be typed. Paths pass through UTF-8 in both directions.
std::optional<std::filesystem::path> QtHost::chooseFile(const OpenFileSpec& spec) {
    QFileDialog d(ownerWindow(), qs(spec.title), qs(pathToUtf8(spec.startFolder)));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(spec.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setNameFilter(nameFilter(spec));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return pathFromUtf8(utf8(d.selectedFiles().front()));
}

std::optional<std::filesystem::path> QtHost::chooseFolder(const std::string& title, const std::filesystem::path& start) {
    // An empty string here means the user cancelled, and it becomes no value.
    const QString folder = QFileDialog::getExistingDirectory(ownerWindow(), qs(title), qs(pathToUtf8(start)));
    if (folder.isEmpty()) return std::nullopt;
    return pathFromUtf8(utf8(folder));
}

std::optional<Colour> QtHost::chooseColour(Colour initial) {
    const QColor c = QColorDialog::getColor(toQColor(initial), ownerWindow());
    // An invalid colour means the dialog was cancelled.
    if (!c.isValid()) return std::nullopt;
    return fromQColor(c);
}

std::optional<FontSpec> QtHost::chooseFont(const FontSpec& initial, const std::string& caption) {
    // The toolkit's font dialog with its underline and strike-out boxes
    // hidden and a colour button in their place; the caption as given (an
    // empty caption stays empty).
    QFontDialog dialog(toQFont(initial), ownerWindow());
    // Only the toolkit's own dialog has child check boxes and a group box that the code below can
    // hide and extend.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(qs(caption));
    // The button's handler updates this local while exec() runs, and it is read after exec()
    // returns. Both live in this function, so the reference stays valid.
    Colour colour = initial.colour;
    auto* colourButton = new QPushButton(qs(stringText(sid::colourButton)), &dialog);
    auto showColour = [colourButton, &colour] {
        QPixmap swatch(16, 16);
        swatch.fill(toQColor(colour));
        colourButton->setIcon(QIcon(swatch));
    };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&dialog, &colour, showColour] {
        const QColor c = QColorDialog::getColor(toQColor(colour), &dialog);
        if (c.isValid()) {
            colour = fromQColor(c);
            showColour();
        }
    });
    QGroupBox* effects = nullptr;
    // Hides every check box. The colour button goes into the group box that holds the first box
    // having one, else into the dialog's own layout.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        box->hide();
        if (!effects) effects = qobject_cast<QGroupBox*>(box->parentWidget());
    }
    if (effects && effects->layout()) effects->layout()->addWidget(colourButton);
    else if (dialog.layout()) dialog.layout()->addWidget(colourButton);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FontSpec chosen = fromQFont(dialog.selectedFont(), initial);
    // Underline and strike-out keep their initial values because their boxes were hidden. The
    // colour is the one picked with the button.
    chosen.underline = initial.underline;
    chosen.strikeOut = initial.strikeOut;
    chosen.colour = colour;
    return chosen;
}

bool QtHost::setClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Fails only when the application has no clipboard.
    if (!clipboard) return false;
    clipboard->clear();
    clipboard->setText(qs(text));
    return true;
}

void QtHost::emptyClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

bool QtHost::dial(const std::string& number, const std::string&) {
    // Surrounding and inner spaces are removed, so " 01 23 45 " opens tel:012345. A blank number,
    // or one made only of spaces, returns false without opening anything.
    QString digits = qs(number).trimmed();
    digits.remove(QLatin1Char(' '));
    if (digits.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl(QStringLiteral("tel:") + digits));
}

void QtHost::showHelpContents() { showHelpFile(std::string(kHelpContentsFile)); }
void QtHost::showHelpIndex() { showHelpFile(std::string(kHelpIndexFile)); }
void QtHost::showHelpTopic(int contextId) { showHelpFile(std::string(helpTopicFile(contextId))); }

// The help window is made once and reused. Each call loads the page and brings the window to the
// front.
void QtHost::showHelpFile(const std::string& file) {
    if (!help_) help_ = new QtHelpWindow(nullptr);
    help_->showPage(qs(file));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void QtHost::setStatusText(int pane, const std::string& text) {
    // The main window installs this sink; until it does, the text is dropped.
    if (status_) status_(pane, text);
}

// Lets long operations keep the interface responsive. Returns false once quitting has begun,
// whether before this round of events or during it, so that callers can leave their loop.
bool QtHost::pumpMessages() {
    if (quitting_ || QCoreApplication::closingDown()) return false;
    QCoreApplication::processEvents();
    return !quitting_;
}

std::shared_ptr<Picture> QtHost::decodePicture(const std::vector<std::uint8_t>& bytes) {
    QImage image;
    // Empty input is refused before decoding. Any format that QImage can load is accepted.
    if (bytes.empty() || !image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
    return std::make_shared<QtPicture>(std::move(image));
}

bool QtHost::hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

// With askUser, the print dialog picks and sets up the printer, and cancelling gives no job.
// Without it the default printer is used, and with no default printer there is no job. A painter
// that cannot begin also gives null, through pagedPrintJob.
std::unique_ptr<PrintJob> QtHost::beginPrint(const std::string& documentName, bool askUser) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(qs(documentName));
    if (askUser) {
        QPrintDialog d(printer.get(), ownerWindow());
        if (d.exec() != QDialog::Accepted) return nullptr;
    } else if (!hasDefaultPrinter()) {
        return nullptr;
    }
    return pagedPrintJob(std::move(printer));
}

} // namespace orvek
