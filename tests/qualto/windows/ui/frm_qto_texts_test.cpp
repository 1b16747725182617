// Qualto's main window reads whole: the zero-track warning with each component count.
#include <QLabel>
#include <QtTest>
#include <string>
#include <utility>

#include "qualto/data/core/end_of_load.h"
#include "tests/support/look_at.h"
#include "tests/support/qualto/qualto_env.h"

using namespace ft;
using namespace ft::qto;
using namespace ft::qto::testing;

namespace {

// The Calculations items of one, two and three components.
const std::pair<int, const char*> kComponents[] = {{1, "mnuCalcItem(1)"}, {2, "mnuCalcItem(2)"}, {3, "mnuCalcItem(4)"}};

}  // namespace

class FrmQtoTextsTest : public QObject {
    Q_OBJECT
private slots:
    // The zero-track warning, also for every grain of a full sample, reads whole beside
    // the rhomb, the one-component layout and the triangle's wider parameter frame.
    void zeroTrackWarningReadsWholeWithEachComponentCount() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        FrmQto& w = env.main();
        QVERIFY(w.label("lblZERO")->isVisible());
        for (const std::string& warning : {w.caption("lblZERO"), zeroTrackWarning(kMaxGrains)}) {
            w.setCaption("lblZERO", warning);
            for (auto [count, item] : kComponents) {
                env.trigger(item);
                if (!ft::test::lookAt(w, ("qto_zero_tracks_" + std::to_string(count) + ".png").c_str())) return;
            }
        }
    }
};

QTEST_MAIN(FrmQtoTextsTest)
#include "frm_qto_texts_test.moc"
