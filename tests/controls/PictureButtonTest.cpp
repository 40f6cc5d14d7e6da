/*
 * Checks the picture button by driving it with simulated input and comparing the pixels it draws
 * with colours from its palette. Most of the tests build a ButtonWindow, which shows the button
 * next to another focusable widget and logs its clicks, then grab images before and after a
 * change. Fixed pixel positions in them follow from an 84 x 48 button with a 60 x 32 picture
 * centred in it, grabbed at one device pixel per pixel. The last two tests need no window and look
 * at the size hint and at TransparentPicture's scaling.
 */
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>
#include <set>

#include "controls/CPictureButton.h"
#include "controls/TransparentPicture.h"
#include "tests/controls/NotificationLog.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

const QColor kMagenta(255, 0, 255);

// A 60 x 32 picture: a black box on `background`, at `ratio` device pixels per pixel.
QPixmap SamplePicture(QColor background = kMagenta, qreal ratio = 1)
{
    QImage image(QSize(60, 32) * ratio, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // The image has no ratio of its own yet, so the box is scaled by hand. At ratio 1 it covers x
    // 20 to 39 and y 11 to 20; at ratio 2 it starts at (40, 22) and measures 40 x 20.
    painter.fillRect(QRectF(QPointF(20, 11) * ratio, QSizeF(20, 10) * ratio), Qt::black);
    painter.end();
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Remembers the checked state the button had at its last paint.
struct PaintWatcher : QObject {
    bool paintedChecked = false;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The cast is unchecked, so this filter may be installed on buttons only.
            paintedChecked = static_cast<QAbstractButton*>(watched)->isChecked();
        }
        // An event filter runs before the widget handles the event. Returning false passes the
        // paint on, so the button still draws itself.
        return false;
    }
};

// A shown window with a picture button and a second focusable widget before it.
struct ButtonWindow {
    // Owns both widgets through the layout. Members are destroyed in reverse order, so the log
    // disconnects before the window deletes the button.
    QWidget window;
    QWidget* other;
    CPictureButton* button;
    std::unique_ptr<NotificationLog> log;

    ButtonWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        other = new QWidget;
        // A plain QWidget takes no focus by default. With this policy it can hold the focus first
        // and serve as the starting point for Tab.
        other->setFocusPolicy(Qt::StrongFocus);
        other->setFixedSize(40, 40);
        button = new CPictureButton;
        button->setFixedSize(84, 48);
        button->SetBitmaps(SamplePicture());
        layout->addWidget(other);
        layout->addWidget(button);
        log = std::make_unique<NotificationLog>(*button);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The button thus starts without focus, and the images taken first show it without its
        // focus mark.
        other->setFocus();
    }

    QImage image() const { return button->grab().toImage(); }
};

// Looks for an exact match, so a pixel that was blended even slightly does not count as the
// colour.
bool Contains(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// Collects the distinct raw pixel values, alpha included, so one blended pixel is enough to make
// the set differ.
std::set<QRgb> ColoursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours;
}

}  // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT
private slots:
    void transparentColour_data();
    void transparentColour();
    void toggles_data();
    void toggles();
    void setCheckSendsNothing();
    void disabledButtonIgnoresClicks();
    void checkedLook();
    void focusMark();
    void focusedButUntickedLooksUnticked();
    void sizeFollowsThePicturesLogicalSize();
    void pictureForDeviceRatio_data();
    void pictureForDeviceRatio();
};

void PictureButtonTest::transparentColour_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("transparent");
    QTest::addColumn<bool>("backgroundShows");
    // An invalid colour makes the test call SetBitmaps without a key, which exercises the default.
    QTest::newRow("magenta, the default") << kMagenta << QColor() << false;
    QTest::newRow("magenta given") << kMagenta << kMagenta << false;
    QTest::newRow("another key colour") << QColor(0, 255, 0) << QColor(0, 255, 0) << false;
    // Only the key may vanish: with green as the key, the magenta background has to be drawn like
    // any other colour.
    QTest::newRow("magenta kept when green is the key") << kMagenta << QColor(0, 255, 0) << true;
}

void PictureButtonTest::transparentColour()
{
    QFETCH(QColor, background);
    QFETCH(QColor, transparent);
    QFETCH(bool, backgroundShows);
    ButtonWindow w;
    if (transparent.isValid()) {
        w.button->SetBitmaps(SamplePicture(background), transparent);
    } else {
        w.button->SetBitmaps(SamplePicture(background));
    }
    const QImage image = w.image();
    QCOMPARE(Contains(image, background), backgroundShows);
    QVERIFY(Contains(image, Qt::black));
    // Centred: the black box sits in the middle of the button.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black));
    if (!backgroundShows) {
        // At x = 42 - 25 = 17 the point is inside the picture, which starts at x = 12, but left of
        // the black box, which starts at x = 32. With the key taken out, the window colour has to
        // show there.
        QCOMPARE(image.pixelColor(image.width() / 2 - 25, image.height() / 2),
                 w.button->palette().color(QPalette::Window));
    }
}

void PictureButtonTest::toggles_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("space bar") << true;
}

void PictureButtonTest::toggles()
{
    QFETCH(bool, byKeyboard);
    ButtonWindow w;
    PaintWatcher watcher;
    w.button->installEventFilter(&watcher);
    QList<bool> checkSeen;
    QList<bool> paintedSeen;
    // Both values are taken while the signal is being delivered. Reading them after the click
    // would not show whether the state and the paint came before the signal or after it.
    QObject::connect(w.button, &QAbstractButton::clicked, w.button, [&] {
        checkSeen << w.button->isChecked();
        paintedSeen << watcher.paintedChecked;
    });
    if (byKeyboard) w.button->setFocus();
    for (int i = 0; i < 3; ++i) {
        if (byKeyboard) {
            QTest::keyClick(w.button, Qt::Key_Space);
        } else {
            QTest::mouseClick(w.button, Qt::LeftButton);
        }
    }
    // The button starts unchecked, so three activations give true, false, true.
    QCOMPARE(checkSeen, (QList<bool>{true, false, true}));
    // What the dialog reads is on the screen already when it hears of the click.
    QCOMPARE(paintedSeen, (QList<bool>{true, false, true}));
    QCOMPARE(w.button->isChecked(), true);
}

// In Qt, setChecked emits toggled but not clicked, and the log listens to clicked alone. Code can
// therefore set the state without it being taken for a user's action.
void PictureButtonTest::setCheckSendsNothing()
{
    ButtonWindow w;
    w.button->setChecked(true);
    QCOMPARE(w.button->isChecked(), true);
    w.button->setChecked(false);
    QCOMPARE(w.button->isChecked(), false);
    QCOMPARE(w.log->entries.size(), 0u);
}

void PictureButtonTest::disabledButtonIgnoresClicks()
{
    ButtonWindow w;
    // Taken before disabling, as the reference for the greyed look.
    const QImage enabled = w.image();
    w.button->setEnabled(false);
    QTest::mouseClick(w.button, Qt::LeftButton);
    QCOMPARE(w.button->isChecked(), false);
    QCOMPARE(w.log->entries.size(), 0u);
    // Still drawn, greyed.
    const QImage disabled = w.image();
    QVERIFY(disabled != enabled);
    // Greying must not bring the key colour back where the picture is transparent.
    QVERIFY(!Contains(disabled, kMagenta));
}

void PictureButtonTest::checkedLook()
{
    ButtonWindow w;
    const QImage unchecked = w.image();
    w.button->setChecked(true);
    const QImage checked = w.image();
    const QPalette palette = w.button->palette();
    // Flat when unchecked; sunken edges on a highlight tint when checked.
    QCOMPARE(unchecked.pixel(0, 0), palette.color(QPalette::Window).rgb());
    // The point (5, 24) is inside the border and left of the picture, which starts at x = 12, so
    // it shows the bare button face. The checked image is sampled at the same point to get the
    // tint.
    QCOMPARE(unchecked.pixel(5, 24), palette.color(QPalette::Window).rgb());
    QCOMPARE(checked.pixel(0, 0), palette.color(QPalette::Dark).rgb());
    const QColor tint = checked.pixelColor(5, 24);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor window = palette.color(QPalette::Window);
    QVERIFY(tint != window);
    // The tint lies between the window colour and the highlight.
    QVERIFY(std::abs(tint.blue() - highlight.blue()) < std::abs(window.blue() - highlight.blue())
            || std::abs(tint.red() - highlight.red()) < std::abs(window.red() - highlight.red()));
    // The picture moves one pixel down and right when sunken.
    QCOMPARE(unchecked.pixel(32, 19), qRgb(0, 0, 0));
    // Unchecked, the box covers (32, 19) to (51, 28); checked, it covers (33, 20) to (52, 29). Its
    // old first corner therefore turns into tint, and the pixel just past its old last corner
    // turns black.
    QCOMPARE(checked.pixel(32, 19), tint.rgb());
    QCOMPARE(checked.pixel(52, 29), qRgb(0, 0, 0));
    QCOMPARE(unchecked.pixel(52, 29), palette.color(QPalette::Window).rgb());
}

void PictureButtonTest::focusMark()
{
    ButtonWindow w;
    const QImage withoutFocus = w.image();
    // The other widget comes first in the tab order, so Tab moves the focus on to the button as a
    // user would.
    QTest::keyClick(w.other, Qt::Key_Tab);
    QVERIFY(w.button->hasFocus());
    const QImage withFocus = w.image();
    QVERIFY(withFocus != withoutFocus);
    // The mark lies inside the border, away from the picture.
    const QRect ring(3, 3, withFocus.width() - 6, withFocus.height() - 6);
    // Only the top edge of the ring is sampled. It is 84 - 6 = 78 pixels wide, so more than 26 of
    // them have to change. A dotted line passes, while a few stray pixels do not.
    int differing = 0;
    for (int x = ring.left(); x <= ring.right(); ++x) {
        if (withFocus.pixel(x, ring.top()) != withoutFocus.pixel(x, ring.top())) ++differing;
    }
    QVERIFY(differing > ring.width() / 3);
}

void PictureButtonTest::focusedButUntickedLooksUnticked()
{
    ButtonWindow w;
    w.button->setChecked(true);
    // The tint is read from a button that really is checked, so the test follows the palette in
    // use and needs no fixed colour.
    const QColor tint = w.image().pixelColor(5, 24);
    w.button->setChecked(false);
    const QImage plain = w.image();
    QTest::keyClick(w.other, Qt::Key_Tab);
    QVERIFY(w.button->hasFocus());
    const QImage focused = w.image();

    // Only the frame's line changes, and not into the colours that say "ticked".
    const QRect ring(3, 3, focused.width() - 6, focused.height() - 6);
    const QColor highlight = w.button->palette().color(QPalette::Highlight);
    // Adds up the differences of the three channels. Against black, (10, 10, 10) gives 30 and
    // counts as near, while (20, 20, 20) gives 60 and does not.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    };
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // True only on the one pixel wide outline of the rectangle. Pixels enclosed by it
            // count as outside the ring and must not change.
            const bool onRing = ring.contains(x, y)
                && (x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom());
            const QColor colour = focused.pixelColor(x, y);
            if (!onRing) {
                QVERIFY2(colour == plain.pixelColor(x, y), qPrintable(QString("changed at %1,%2").arg(x).arg(y)));
            } else {
                QVERIFY2(!near(colour, tint) && !near(colour, highlight),
                         qPrintable(QString("ticked colour at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

// A ratio 2 picture has 120 x 64 device pixels but still measures 60 x 32 in logical units, so the
// hint must stay the same. It must also exceed the picture, to leave room around it.
void PictureButtonTest::sizeFollowsThePicturesLogicalSize()
{
    CPictureButton button;
    button.SetBitmaps(SamplePicture(kMagenta, 1));
    const QSize atOne = button.sizeHint();
    button.SetBitmaps(SamplePicture(kMagenta, 2));
    QCOMPARE(button.sizeHint(), atOne);
    QVERIFY(atOne.width() > 60 && atOne.height() > 32);
}

void PictureButtonTest::pictureForDeviceRatio_data()
{
    QTest::addColumn<qreal>("pictureRatio");
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("onlyOriginalColours");
    // The expected pixels are the logical 60 x 32 times the screen ratio, whatever the picture's
    // own ratio. The last column is true where pixels are copied or repeated whole, and false
    // where shrinking or a fractional factor has to mix neighbours.
    QTest::newRow("same ratio, untouched") << 2.0 << 2.0 << QSize(120, 64) << true;
    QTest::newRow("whole multiple, pixels repeated") << 1.0 << 2.0 << QSize(120, 64) << true;
    QTest::newRow("whole multiple of three") << 1.0 << 3.0 << QSize(180, 96) << true;
    QTest::newRow("high resolution on a plain screen") << 2.0 << 1.0 << QSize(60, 32) << false;
    QTest::newRow("fractional ratio, smoothed") << 1.0 << 1.5 << QSize(90, 48) << false;
}

void PictureButtonTest::pictureForDeviceRatio()
{
    QFETCH(qreal, pictureRatio);
    QFETCH(qreal, screenRatio);
    QFETCH(QSize, pixels);
    QFETCH(bool, onlyOriginalColours);
    // A pattern of single pixels shows any blending at once.
    QImage pattern(QSize(60, 32) * pictureRatio, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        // A checkerboard: black where x + y is odd, the key colour where it is even. No two
        // neighbours in a row or column are alike, so smoothing cannot go unnoticed.
        for (int x = 0; x < pattern.width(); ++x) pattern.setPixelColor(x, y, (x + y) % 2 ? Qt::black : kMagenta);
    }
    QPixmap source = QPixmap::fromImage(pattern);
    source.setDevicePixelRatio(pictureRatio);
    const TransparentPicture picture(source, kMagenta);
    QCOMPARE(picture.LogicalSize(), QSizeF(60, 32));

    const QPixmap drawn = picture.ForRatio(screenRatio);
    QCOMPARE(drawn.size(), pixels);
    QCOMPARE(drawn.devicePixelRatio(), screenRatio);
    QCOMPARE(drawn.deviceIndependentSize(), QSizeF(60, 32));
    const std::set<QRgb> colours = ColoursOf(drawn.toImage().convertToFormat(QImage::Format_ARGB32));
    // Opaque black and fully transparent, the latter being zero in all four channels. These are
    // the only values left if nothing was blended.
    const std::set<QRgb> original{qRgba(0, 0, 0, 255), 0u};
    // Compared in both directions: rows that expect smoothing fail if the result holds just the
    // two original values.
    QCOMPARE(colours == original, onlyOriginalColours);
    // Equal cache keys mean that both calls gave the same pixmap contents, so asking again for a
    // ratio does not build the picture anew.
    QCOMPARE(picture.ForRatio(screenRatio).cacheKey(), drawn.cacheKey());
}

ZORVIK_TEST_CLASS(PictureButtonTest)
#include "PictureButtonTest.moc"
