#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/PropertySheet.h"

class QTabWidget;

namespace orvek {

class QtDialogView;

// Shows a PropertySheet: a tab for every page (each page rendered by the
// ordinary dialog renderer when the sheet has made it) with the sheet's own
// buttons below. Picking a tab asks the model to show that page; after every
// event all views are brought up to date, since a page may change what the
// others show. Escape is the Cancel button; the close box asks the model.
class QtPropertySheetWindow : public QDialog {
    Q_OBJECT
public:
    explicit QtPropertySheetWindow(PropertySheet& sheet, QWidget* parent = nullptr);

    PropertySheet& sheet() const { return sheet_; }
    QTabWidget* tabs() const { return tabs_; }
    // The view of page `index` once the sheet has made it, else nullptr.
    QtDialogView* pageView(int index) const;
    QtDialogView& buttons() const { return *buttons_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Runs a model operation and brings every view up to date.
    void drive(const std::function<void()>& op);
    void syncAll(const QtDialogView* except);
    void syncPages();

    PropertySheet& sheet_;
    QTabWidget* tabs_;
    QtDialogView* buttons_;
    std::vector<QtDialogView*> views_;
    std::uint64_t pagesSeen_ = 0;
    bool syncing_ = false;
};

} // namespace orvek
