#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/dialogs/MsgBox.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
const QString kCaption = QStringLiteral("Calculation finished");
const QString kText = QStringLiteral("Calculation time: 0.015000");
constexpr QMessageBox::Icon kIcon = QMessageBox::Information;
// Short enough for a quick test, long enough for the test to look at the box before it goes.
constexpr int kDelayMs = 200;

// Closes the window titled `title` through the public services as soon as it shows, and
// remembers what it found there.
struct Closer {
    QString title;
    bool foundMessageBox = false;
    QString text;
    int icon = -1;
    bool modal = false;
    QTimer timer;

    explicit Closer(const QString& windowTitle)
        : title(windowTitle)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* window = FindTopLevelWindow(title);
            if (!window) return;
            timer.stop();
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                foundMessageBox = true;
                text = box->text();
                icon = box->icon();
                modal = box->isModal();
            }
            PostCloseRequest(window);
        });
        timer.start(10);
    }
};
}  // namespace

class TimedNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        mainDialog_ = new QDialog;
        mainDialog_->setWindowTitle("Zorvik");
        notice_ = std::make_unique<CMsgBox>();
        notice_->Create(mainDialog_);
        mainDialog_->show();
        // A notice that never closes would hang the test; this closes it and fails instead.
        rescue_.setSingleShot(true);
        rescue_.callOnTimeout([] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    box->close();
                    QFAIL("a notice stayed open");
                }
            }
        });
        rescue_.start(10 * kDelayMs);
    }
    void cleanup()
    {
        rescue_.stop();
        rescue_.disconnect();
        notice_.reset();
        delete mainDialog_;
    }

    void hiddenChildWindowIsCreatedOnce()
    {
        QWidget* window = notice_->Window();
        QVERIFY(notice_->IsCreated());
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), mainDialog_.data());
        QCOMPARE(window->windowTitle(), QStringLiteral("{62BAB41D-B6BB-402C-89EF-5B86830DF68C}"));
        QVERIFY(!window->isVisible());
        QVERIFY(window->geometry().isEmpty());

        QDialog otherParent;
        notice_->Create(&otherParent);
        QCOMPARE(notice_->Window(), window);
        QCOMPARE(window->parentWidget(), mainDialog_.data());
    }

    void closesByItselfAfterTheDelay()
    {
        bool seen = false;
        QTimer look;
        look.setSingleShot(true);
        look.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(FindTopLevelWindow(kCaption));
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->text(), kText);
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->parentWidget(), mainDialog_.data());
            QCOMPARE(QApplication::activeModalWidget(), box);
        });
        look.start(kDelayMs / 2);
        QElapsedTimer shown;
        shown.start();
        notice_->ShowTimed(kText, kCaption, kIcon, true, kDelayMs);
        QVERIFY(seen);
        QVERIFY(shown.elapsed() >= kDelayMs);
        QCOMPARE(FindTopLevelWindow(kCaption), nullptr);
        QVERIFY(!notice_->IsAutoCloseTimerActive());
        QVERIFY(mainDialog_->isVisible());
    }

    // The user closes the notice first; the pending timer later finds no such window, closes
    // nothing else and stops.
    void closedByHandBeforeTheTimer()
    {
        ShowNoticeThatTheUserCloses();
        QVERIFY(notice_->IsAutoCloseTimerActive());
        QTRY_VERIFY_WITH_TIMEOUT(!notice_->IsAutoCloseTimerActive(), 10 * kDelayMs);
        QVERIFY(mainDialog_->isVisible());
    }

    // The main dialog destroys its members before its child windows, so a notice can end while
    // its hidden window and a pending timer still live. The timer must go with the notice: a
    // box shown later under the same caption stays open, and nothing calls into the freed notice.
    void aNoticeDestroyedBeforeItsTimerClosesNothing()
    {
        ShowNoticeThatTheUserCloses();
        QVERIFY(notice_->IsAutoCloseTimerActive());
        const QPointer<QWidget> hiddenWindow = notice_->Window();
        notice_.reset();
        QVERIFY(hiddenWindow);
        // Nothing of the notice stays on the window to call into it later.
        QCOMPARE(hiddenWindow->children().size(), 0);

        QMessageBox sameCaption(QMessageBox::Information, kCaption, kText, QMessageBox::Ok, mainDialog_);
        sameCaption.show();
        QTest::qWait(3 * kDelayMs);
        QVERIFY(sameCaption.isVisible());
        QVERIFY(mainDialog_->isVisible());
    }

    void withoutAutoCloseItWaitsForTheUser()
    {
        bool stillOpen = false;
        QTimer look;
        look.setSingleShot(true);
        look.callOnTimeout([&] {
            QWidget* box = FindTopLevelWindow(kCaption);
            stillOpen = box != nullptr;
            if (box) QTest::keyClick(box, Qt::Key_Escape);
        });
        look.start(2 * kDelayMs);
        notice_->ShowTimed(kText, kCaption, kIcon, false, kDelayMs);
        QVERIFY(stillOpen);
        QVERIFY(!notice_->IsAutoCloseTimerActive());
    }

    // Each notice closes by its own caption: a second notice restarts the timer for itself.
    void aLaterNoticeClosesByItsOwnCaption()
    {
        notice_->ShowTimed(kText, kCaption, kIcon, true, kDelayMs);
        notice_->ShowTimed("Calculation time: 1.000000", "Second notice", kIcon, true, kDelayMs);
        QCOMPARE(FindTopLevelWindow("Second notice"), nullptr);
        QVERIFY(!notice_->IsAutoCloseTimerActive());
    }

    void messageBoxFoundByTitleClosesOnRequest_data()
    {
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("information") << QMessageBox::Information;
        QTest::newRow("error") << QMessageBox::Critical;
    }

    void messageBoxFoundByTitleClosesOnRequest()
    {
        QFETCH(QMessageBox::Icon, icon);
        QWidget owner;
        owner.show();
        Closer closer(QStringLiteral("Calculation finished"));
        QCOMPARE(ShowMessageBox(&owner, QStringLiteral("Calculation time: 0.015000"),
                                QStringLiteral("Calculation finished"), icon),
                 QMessageBox::Ok);
        QVERIFY(closer.foundMessageBox);
        QCOMPARE(closer.text, QStringLiteral("Calculation time: 0.015000"));
        QCOMPARE(closer.icon, int(icon));
        QVERIFY(closer.modal);
        QVERIFY(!FindTopLevelWindow(QStringLiteral("Calculation finished")));
    }

    void findTopLevelWindowSeesOnlyVisibleWindowsWithThatExactTitle()
    {
        QWidget shown;
        shown.setWindowTitle(QStringLiteral("Loading"));
        shown.show();
        QWidget hidden;
        hidden.setWindowTitle(QStringLiteral("Hidden"));
        QCOMPARE(FindTopLevelWindow(QStringLiteral("Loading")), &shown);
        QVERIFY(!FindTopLevelWindow(QStringLiteral("Hidden")));
        QVERIFY(!FindTopLevelWindow(QStringLiteral("Load")));
        QVERIFY(!FindTopLevelWindow(QStringLiteral("loading")));

        // A child widget is no top-level window, whatever its title.
        QWidget child(&shown);
        child.setWindowTitle(QStringLiteral("Child"));
        child.show();
        QVERIFY(!FindTopLevelWindow(QStringLiteral("Child")));
    }

    void closeRequestForADestroyedWindowIsDropped()
    {
        auto window = std::make_unique<QWidget>();
        window->show();
        PostCloseRequest(window.get());
        window.reset();
        QCoreApplication::processEvents();

        QWidget survivor;
        survivor.show();
        PostCloseRequest(&survivor);
        QVERIFY(survivor.isVisible());  // only when the event loop runs
        QTRY_VERIFY(!survivor.isVisible());
    }

private:
    // Shows the timed notice and presses its OK button as soon as it is up, before its timer runs out.
    void ShowNoticeThatTheUserCloses()
    {
        WhenModalWindowOpens([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        notice_->ShowTimed(kText, kCaption, kIcon, true, kDelayMs);
    }

    QPointer<QDialog> mainDialog_;
    std::unique_ptr<CMsgBox> notice_;
    QTimer rescue_;
};

ZORVIK_TEST_CLASS(TimedNoticeTest)
#include "TimedNoticeTest.moc"
