#pragma once
// The window that explains the grain grid's columns (frmDATA_HLP), the same in both
// programs' sample editors. Its Close button hands the window to the program, which
// unloads it from its registry.
#include <QWidget>
#include <functional>

class QLabel;

namespace ft {

class FrmDataHlp : public QWidget {
    Q_OBJECT
public:
    explicit FrmDataHlp(std::function<void(QWidget*)> unload, QWidget* parent = nullptr);
    // Builds the text anew (never appended to what it showed).
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblWas_ = nullptr;
};

}  // namespace ft
