#pragma once
// Qualto's start window: Sarvel's settings file of the program folder, a chosen one,
// or the general mode without settings. A choice that works opens the main window and
// closes this one; a failed read or a cancelled dialog keeps it open for another
// choice; closing it without a choice ends the program.
#include <QWidget>

#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/qto_context.h"

class QPushButton;

namespace ft {
class PictureBox;
}

namespace ft::qto {

class FrmStart : public QWidget {
    Q_OBJECT
public:
    explicit FrmStart(QtoContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdDefault_Click();
    void cmdSpecial_Click();
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void drawPicture();
    void finish(StartOutcome outcome);

    QtoContext& ctx_;
    PictureBox* picture1_ = nullptr;
    QPushButton* cmdSpecial_ = nullptr;
    bool centred_ = false;
    bool chosen_ = false;
};

}  // namespace ft::qto
