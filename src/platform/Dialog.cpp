/*
 * Builds a dialog model from a resource template, owning one Control per template entry and
 * indexing those with positive ids, and drives it the way a user would. Driver calls first check
 * that the target control is shown and enabled, then update it as the native control would
 * (toggle, radio group, selection), and only then call the subclass handler. init runs onInit once
 * and afterwards lets still-hidden controls give up their place. The dialog's own revision counts
 * caption, focus, offset and end changes, separately from each control's revision.
 */
#include "platform/Dialog.h"

#include <algorithm>
#include <stdexcept>

#include "store/Text.h"

namespace orvek {

namespace {
const DialogTemplate& templateOf(int id) {
    const DialogTemplate* t = findDialogTemplate(id);
    if (!t) throw std::logic_error("no dialog template " + std::to_string(id));
    return *t;
}
} // namespace

Dialog::Dialog(int templateId) : Dialog(templateOf(templateId)) {}

Dialog::Dialog(const DialogTemplate& t) : templateId_(t.id), template_(&t) {
    caption_ = template_->caption;
    for (const ControlTemplate& t : template_->controls) {
        controls_.push_back(std::make_unique<Control>(t));
        // Controls with id 0 or less are kept for layout but are not reachable through control();
        // a repeated id maps to the last such control.
        if (t.id > 0) byId_[t.id] = controls_.back().get();
    }
}

Dialog::~Dialog() = default;

void Dialog::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    ++revision_;
}

Control& Dialog::control(int id) {
    auto it = byId_.find(id);
    if (it == byId_.end())
        throw std::logic_error("dialog " + std::to_string(templateId_) + " has no control " + std::to_string(id));
    return *it->second;
}

// Shares the throwing lookup of the non-const overload; the cast only serves the map search.
const Control& Dialog::control(int id) const { return const_cast<Dialog*>(this)->control(id); }

bool Dialog::hasControl(int id) const { return byId_.count(id) != 0; }

std::vector<Control*> Dialog::controls() {
    std::vector<Control*> out;
    for (auto& c : controls_) out.push_back(c.get());
    return out;
}

void Dialog::setFocus(int id) {
    // 0 hands the choice to the renderer without a lookup; any other id throws when the template
    // lacks it.
    if (id != 0) control(id); // must exist
    focus_ = id;
    ++revision_;
}

Host& Dialog::host() {
    if (!host_) throw std::logic_error("dialog " + std::to_string(templateId_) + " is not attached to a host");
    return *host_;
}

void Dialog::init() {
    if (initialised_) return;
    initialised_ = true;
    onInit();
    // Settling after onInit makes controls hidden there absent from the opened dialog, while those
    // shown keep their place.
    for (auto& c : controls_) c->settleOpened();
}

void Dialog::endDialog(int result) {
    // Only records the result; nothing is closed here.
    ended_ = true;
    result_ = result;
    ++revision_;
}

void Dialog::onCommand(int id) {
    if (id == IDOK) onOK();
    else if (id == IDCANCEL) onCancel();
}

// ---- driver ----

namespace {
// The user can only act on a control that is shown and enabled.
Control& reachable(Dialog& d, int id) {
    Control& c = d.control(id);
    if (!c.visible() || !c.enabled())
        throw std::logic_error("dialog " + std::to_string(d.templateId()) + ": control " + std::to_string(id) +
                               " is " + (c.visible() ? "disabled" : "hidden"));
    return c;
}
} // namespace

void Dialog::press(int id) {
    // IDOK and IDCANCEL may be pressed without a matching control; every other id, and IDOK or
    // IDCANCEL when the template has them, must be a reachable control.
    if (hasControl(id) || (id != IDOK && id != IDCANCEL)) {
        Control& c = reachable(*this, id);
        if (c.kind() == ControlKind::CheckBox) {
            c.setChecked(c.checked() ? 0 : 1);
        } else if (c.kind() == ControlKind::RadioButton) {
            const int group = c.layout().radioGroup;
            const int parent = c.layout().parent;
            for (auto& other : controls_) {
                if (other->kind() != ControlKind::RadioButton || other.get() == &c) continue;
                // A radio button with a group number clears others of that group; without one, the
                // radio buttons under the same parent form the group.
                bool same = group ? other->layout().radioGroup == group : other->layout().parent == parent;
                if (same) other->setChecked(0);
            }
            c.setChecked(1);
        }
    }
    onCommand(id);
}

void Dialog::type(int id, std::string_view text) {
    Control& c = reachable(*this, id);
    c.setText(std::string(text));
    onEditChange(id);
}

void Dialog::select(int id, int row) {
    reachable(*this, id).setSelectedRow(row);
    onSelectionChange(id);
}

void Dialog::selectRows(int id, const std::vector<int>& rows) {
    Control& c = reachable(*this, id);
    // Clearing row by row first means that in a single-selection list the last valid row of rows
    // ends up selected.
    for (int i = 0; i < c.count(); ++i) c.setSelected(i, false);
    for (int r : rows) c.setSelected(r, true);
    onSelectionChange(id);
}

void Dialog::toggleRow(int id, int row) {
    Control& c = reachable(*this, id);
    c.setSelected(row, !c.isSelected(row));
    onSelectionChange(id);
}

void Dialog::moveCaret(int id, int row) { reachable(*this, id).setCaret(row); }

void Dialog::scrollTo(int id, int row) { reachable(*this, id).setTopRow(row); }

void Dialog::doubleClick(int id, int row) {
    Control& c = reachable(*this, id);
    // Double-clicking an already selected row, or row -1, skips onSelectionChange and goes
    // straight to onDoubleClick.
    if (row >= 0 && !c.isSelected(row)) {
        if (c.multiSelect()) c.setSelected(row, true);
        else c.setSelectedRow(row);
        onSelectionChange(id);
    }
    onDoubleClick(id);
}

void Dialog::focus(int id) {
    int old = focus_;
    if (old == id) return;
    focus_ = id;
    ++revision_;
    // onFocus(old, false) is skipped when the old focus was 0 or has no control.
    if (old > 0 && hasControl(old)) onFocus(old, false);
    if (id > 0) onFocus(id, true);
}

bool Dialog::key(int id, const KeyEvent& e) {
    if (onKey(id, e)) return true;
    // Only plain characters typed into a visible, enabled multiple-selection list box get the
    // built-in handling below.
    if (e.key != Key::Character || e.control || !hasControl(id)) return false;
    Control& c = control(id);
    if (c.kind() != ControlKind::ListBox || !c.multiSelect() || !c.visible() || !c.enabled()) return false;
    if (e.character == U' ') {
        // Space toggles the caret row and is consumed even when there is no caret.
        if (c.selectedRow() >= 0) toggleRow(id, c.selectedRow());
        return true;
    }
    // Rows may be indented with blanks; the search starts after the caret and wraps around.
    std::string typed;
    appendUtf8(typed, e.character);
    for (int step = 1; step <= c.count(); ++step) {
        // E.g. caret 3 in 5 rows tries rows 4, 0, 1, 2, 3; with no caret (-1) the search runs
        // 0..4.
        const int row = wrapRow(c.selectedRow(), step, c.count());
        const std::string& t = c.itemText(row);
        // An all-blank row gives npos, which min turns into an empty tail that matches nothing
        // typed.
        if (startsWithIgnoreCase(std::string_view(t).substr(std::min(t.find_first_not_of(' '), t.size())), typed)) {
            c.setCaret(row);
            break;
        }
    }
    return true;
}

void Dialog::spin(int id, int delta) { onSpin(id, delta); }

void Dialog::mouse(int id, const MouseEvent& e) { onMouse(id, e); }

void Dialog::paint(int id, Canvas& canvas, const Rect& area) { onPaint(id, canvas, area); }

void Dialog::close() { onClose(); }

// ---- shorthands ----

int Dialog::showMessage(const std::string& text, Buttons buttons, int defaultButton, Icon icon) {
    // The two message fields this shorthand does not take are passed empty.
    return host().messageBox({text, {}, buttons, icon, defaultButton, {}});
}

int Dialog::runChild(Dialog& child) { return host().runDialog(child); }

} // namespace orvek
