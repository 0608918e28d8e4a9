// The transient message popup: where it goes, how it looks, and how a new text replaces the old.
#include "app/ShowMessage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

class TestShowMessage : public QObject
{
    Q_OBJECT

private slots:
    void geometryIsCentredThirtyByTenPercent_data();
    void geometryIsCentredThirtyByTenPercent();
    void showsBoldCentredLinesOnTheScreen();
    void secondCallReplacesTextAndRestartsTimer();
    void zeroDurationHidesAtOnce();
};

void TestShowMessage::geometryIsCentredThirtyByTenPercent_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(359, 346, 307, 76);
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(280, 270, 240, 60);
    QTest::newRow("1366x768 truncates") << QRect(0, 0, 1366, 768) << QRect(479, 346, 409, 76);
    // A second monitor right of the first: the popup stays on the monitor it belongs to.
    QTest::newRow("second monitor")
        << QRect(1920, 0, 1280, 1024) << QRect(1920 + 448, 461, 384, 102);
}

void TestShowMessage::geometryIsCentredThirtyByTenPercent()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    QCOMPARE(ShowMessage::popupGeometry(screen), expected);
}

void TestShowMessage::showsBoldCentredLinesOnTheScreen()
{
    ShowMessage popup(nullptr, QStringLiteral("showMessage"), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(popup.isHidden());
    popup.popup(QStringLiteral("Configuration was \nsucsessfully load"), 1500);

    QVERIFY(popup.isVisible());
    QVERIFY(popup.isModal());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(popup.geometry(), ShowMessage::popupGeometry(screen));

    auto *label = popup.findChild<QLabel *>(QStringLiteral("showMessageLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Configuration was \nsucsessfully load"));
    QCOMPARE(label->font().pointSize(), 12);
    QVERIFY(label->font().bold());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // Two lines: the label is taller than one line of its font.
    QVERIFY(label->sizeHint().height() >= 2 * QFontMetrics(label->font()).height());
}

void TestShowMessage::secondCallReplacesTextAndRestartsTimer()
{
    ShowMessage popup;
    popup.popup(QStringLiteral("Loading data 10%"), 300);
    popup.popup(QStringLiteral("Loading data 20%"), 60000);
    QCOMPARE(popup.text(), QStringLiteral("Loading data 20%"));
    // The first call's 300 ms no longer apply: the popup waits the second call's full time.
    QVERIFY(popup.remainingTime() > 30000);
    QTest::qWait(600);
    QVERIFY(popup.isVisible());

    // And a short second duration is honoured even after a long first one.
    popup.popup(QStringLiteral("done"), 50);
    QTRY_VERIFY_WITH_TIMEOUT(popup.isHidden(), 10000);
}

void TestShowMessage::zeroDurationHidesAtOnce()
{
    ShowMessage popup;
    popup.popup(QStringLiteral("x"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(popup.isHidden(), 10000);
    // Nothing keeps running once hidden.
    QVERIFY(!popup.isTimerActive());
}

QTEST_MAIN(TestShowMessage)
#include "tst_show_message.moc"
