#pragma once
// The report of the outlier tests, in a window of its own: the text can be selected
// and copied, or put on the clipboard whole with Copy. Close unloads the window.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"

class QLabel;

namespace ft {

class FrmOutlierReport : public QWidget {
    Q_OBJECT
public:
    explicit FrmOutlierReport(SarvelContext& ctx, QWidget* parent = nullptr);

    // Shows the report and brings the window to the front.
    void showReport(const std::string& report);
    const std::string& report() const { return report_; }

public slots:
    void cmdCopy_Click();
    void cmdClose_Click();

private:
    SarvelContext& ctx_;
    QLabel* lblReport_ = nullptr;
    std::string report_;
};

}  // namespace ft
