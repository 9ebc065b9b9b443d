/*
 * Keeps the pages of a property sheet as slots of template, tab title and factory, creating each
 * page only when it is first activated. addPage records a slot, and setActivePage either records
 * the start page or, once the sheet is attached, activates it. onInit activates the recorded page.
 * Every addition or activation bumps pagesRevision_ so renderers can add and switch tabs.
 */
#include "platform/PropertySheet.h"

#include <stdexcept>

namespace orvek {

PropertySheet::PropertySheet(int templateId) : Dialog(templateId) {}

PropertySheet::~PropertySheet() = default;

int PropertySheet::addPage(int pageTemplateId, PageFactory make) {
    const DialogTemplate* t = findDialogTemplate(pageTemplateId);
    // An unknown template throws std::logic_error. The tab title is copied from the template's
    // caption here, before the page exists.
    if (!t) throw std::logic_error("no dialog template " + std::to_string(pageTemplateId));
    slots_.push_back({pageTemplateId, t->caption, std::move(make), nullptr});
    ++pagesRevision_;
    return pageCount() - 1;
}

const std::string& PropertySheet::pageTitle(int index) const {
    // An out-of-range index throws std::out_of_range through at(), whereas page() returns nullptr.
    return slots_.at(static_cast<std::size_t>(index)).title;
}

int PropertySheet::pageTemplate(int index) const { return slots_.at(static_cast<std::size_t>(index)).templateId; }

PropertyPage* PropertySheet::page(int index) const {
    if (index < 0 || index >= pageCount()) return nullptr;
    return slots_[static_cast<std::size_t>(index)].page.get();
}

std::vector<PropertyPage*> PropertySheet::shownPages() const {
    std::vector<PropertyPage*> out;
    for (const Slot& s : slots_)
        if (s.page) out.push_back(s.page.get());
    return out;
}

void PropertySheet::setActivePage(int index) {
    if (index < 0 || index >= pageCount()) throw std::out_of_range("no page " + std::to_string(index));
    // Before the sheet is attached the index is only recorded, and onInit activates it later.
    if (!attached()) {
        active_ = index;
        return;
    }
    activate(index);
}

void PropertySheet::activate(int index) {
    Slot& s = slots_[static_cast<std::size_t>(index)];
    active_ = index;
    // The revision goes up on every activation, even of the page already shown.
    ++pagesRevision_;
    if (!s.page) {
        // The page is made, attached to the sheet's host and initialised only once; onSetActive
        // runs on every activation, including this first one.
        s.page = s.make();
        s.page->attach(host());
        s.page->init();
    }
    s.page->onSetActive();
}

void PropertySheet::setModified(bool on) {
    // The button is enabled or disabled only when the sheet's template has an Apply button.
    if (hasControl(kApply)) enable(kApply, on);
}

void PropertySheet::onInit() {
    // With no pages, nothing is activated.
    if (pageCount() > 0) activate(active_);
}

} // namespace orvek
