#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"

namespace orvek {

// A page of a property sheet: a dialog on its own template, made when it is
// first shown and kept while the sheet lives.
class PropertyPage : public Dialog {
public:
    using Dialog::Dialog;
    // The sheet's OK or Apply: the page puts what it edits into the document
    // (the sheet saves afterwards).
    virtual void onApply() {}
    // The page has become the shown page (also on its first display).
    virtual void onSetActive() {}
};

// A modal window of pages under tabs with its buttons below (OK, Cancel,
// Apply and any of its own, from the sheet's template). The sheet decides
// which page is shown; a page is made and initialised on its first display.
// Renderers show the pages with the ordinary dialog renderer and call
// setActivePage when the user picks a tab.
class PropertySheet : public Dialog {
public:
    static constexpr int kApply = 12321; // the Apply button

    using PageFactory = std::function<std::unique_ptr<PropertyPage>()>;

    // The sheet's template holds its buttons.
    explicit PropertySheet(int templateId);
    ~PropertySheet() override;

    // Adds a page on template `pageTemplateId` (its caption is the tab's
    // title); returns the page's index.
    int addPage(int pageTemplateId, PageFactory make);
    int pageCount() const { return static_cast<int>(slots_.size()); }
    const std::string& pageTitle(int index) const;
    int pageTemplate(int index) const;
    // The page once it has been shown, else nullptr.
    PropertyPage* page(int index) const;
    template <class T> T* pageAs(int index) const { return dynamic_cast<T*>(page(index)); }
    // Every page made so far, in page order.
    std::vector<PropertyPage*> shownPages() const;

    int activePage() const { return active_; }
    // Before the sheet starts: the page shown first. Afterwards: shows the
    // page, making and initialising it on its first display.
    void setActivePage(int index);

    // Apply is enabled while the pages report changes that Apply would store.
    void setModified(bool on);

    // Changes whenever a page is made or shown, so that a renderer adds and
    // switches tabs.
    std::uint64_t pagesRevision() const { return pagesRevision_; }

protected:
    // Shows the start page.
    void onInit() override;

private:
    struct Slot {
        int templateId;
        std::string title;
        PageFactory make;
        std::unique_ptr<PropertyPage> page;
    };
    void activate(int index);

    std::vector<Slot> slots_;
    int active_ = 0;
    std::uint64_t pagesRevision_ = 1;
};

} // namespace orvek
