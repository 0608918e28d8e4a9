/*
 * Tests the time-slot picker dialog through its public members. The dialog has 32 checkable slot
 * buttons, eight to a row. setSlots reads two hex words and slotsValue writes them back: the first
 * word holds the chosen slots and the second the slots that cannot be switched, with bit n
 * standing for slot n. The static slotListText turns such text into a comma list. The tests also
 * cover the OK, Cancel, All and None buttons and how clearly a chosen slot's fill stands out. Each
 * test builds its own form, and the click tests call setSlots before showing the form so the
 * disabled slots are already in place when the buttons are clicked.
 */
#include "config/ui/TimeSlotFormImpl.h"

#include <QtTest>

// QtTest runs each private slot as a test function; a slot whose name ends in _data supplies the
// rows for the slot of the same name without that suffix.
class TestTimeSlotForm : public QObject
{
    Q_OBJECT

private slots:
    void formLayout();
    void setSlotsThenValue_data();
    void setSlotsThenValue();
    void slotListText_data();
    void slotListText();
    void toggledSlotsGiveValue();
    void okHidesCancelCloses();
    void allAndNoneSwitchOnlyEnabledSlots_data();
    void allAndNoneSwitchOnlyEnabledSlots();
    void chosenSlotStandsOut();
};

void TestTimeSlotForm::formLayout()
{
    TimeSlotFormImpl form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Select TimeSlot"));
    // With a non-exclusive group, several slots can be checked at once; an exclusive group would
    // uncheck the previous slot on each click.
    QVERIFY(!form.buttonGroup->exclusive());
    for (int n = 0; n < 32; ++n) {
        QAbstractButton *button = form.slotButton(n);
        QVERIFY(button);
        QCOMPARE(button->text(), QString::number(n));
        // The number is padded to two digits, so slot 5 must be named "pushButton_05" and slot 17
        // "pushButton_17".
        QCOMPARE(button->objectName(), QStringLiteral("pushButton_%1").arg(n, 2, 10, QChar('0')));
        // Row and column start at -1, which no grid position equals.
        int row = -1, column = -1, rs, cs;
        auto *grid = qobject_cast<QGridLayout *>(form.slotsGroupBox->layout());
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rs, &cs);
        // Eight slots to a row: slot 19 sits at row 19 / 8 = 2 and column 19 % 8 = 3.
        QCOMPARE(row, n / 8);
        QCOMPARE(column, n % 8);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Fixed size: the dialog keeps its minimum size.
    QCOMPARE(form.minimumSize(), form.maximumSize());
}

void TestTimeSlotForm::setSlotsThenValue_data()
{
    // In each row, text goes into setSlots; on and disabled are the masks of checked and disabled
    // buttons it must produce; value is what slotsValue must then return.
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("on");
    QTest::addColumn<quint32>("disabled");
    QTest::addColumn<QString>("value");
    // The second word 10001 has bits 0 and 16 set, so slots 0 and 16 are disabled and none is
    // chosen.
    QTest::newRow("PCM30 none") << "0 10001" << 0u << 0x10001u << "0 10001";
    QTest::newRow("all on") << "ffffffff 0" << 0xffffffffu << 0u << "ffffffff 0";
    // A lone word is read as the chosen mask with no slot disabled, and slotsValue still writes
    // both words.
    QTest::newRow("one word") << "6" << 6u << 0u << "6 0";
    // Upper-case hex is accepted and written back in lower case.
    QTest::newRow("upper case") << "FFFE FFFFFFFF" << 0xfffeu << 0xffffffffu << "fffe ffffffff";
    // A disabled slot can still be checked: 10003 chooses slots 0, 1 and 16, and 0 and 16 stay
    // checked although disabled.
    QTest::newRow("on and excluded") << "10003 10001" << 0x10003u << 0x10001u << "10003 10001";
    // Words that are not hex, and empty text, leave every slot unchecked and enabled.
    QTest::newRow("garbage") << "zz yy" << 0u << 0u << "0 0";
    QTest::newRow("empty") << "" << 0u << 0u << "0 0";
}

void TestTimeSlotForm::setSlotsThenValue()
{
    QFETCH(QString, text);
    QFETCH(quint32, on);
    QFETCH(quint32, disabled);
    QFETCH(QString, value);
    TimeSlotFormImpl form;
    form.setSlots("ffffffff ffffffff"); // the previous row's state must not leak
    form.setSlots(text);
    for (int n = 0; n < 32; ++n) {
        // Bit n of each mask gives slot n's expected state; with on = 6, only slots 1 and 2 must
        // be checked.
        QCOMPARE(form.slotButton(n)->isChecked(), bool(on & (1u << n)));
        QCOMPARE(form.slotButton(n)->isEnabled(), !(disabled & (1u << n)));
    }
    QCOMPARE(form.slotsValue(), value);
    // After clearSlots both words are 0, so disabled slots are enabled again too.
    form.clearSlots();
    QCOMPARE(form.slotsValue(), QStringLiteral("0 0"));
}

void TestTimeSlotForm::slotListText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("list");
    // Bits 1, 2 and 16 give "01, 02, 16"; slot 16 is listed even though the second word disables
    // it.
    QTest::newRow("1 2 16") << "10006 10001"
                            << "01, 02, 16";
    // Nothing is chosen, so the list is empty however many slots are disabled.
    QTest::newRow("none") << "0 FFFFFFFF"
                          << "";
    QTest::newRow("slot 31 only") << "80000000"
                                  << "31";
    // Builds "00, 01, ..., 31"; chop then drops the trailing ", ".
    QString all;
    for (int n = 0; n < 32; ++n)
        all += QStringLiteral("%1, ").arg(n, 2, 10, QChar('0'));
    all.chop(2);
    QTest::newRow("all") << "ffffffff 0" << all;
    QTest::newRow("unreadable") << "hello"
                                << "";
}

void TestTimeSlotForm::slotListText()
{
    QFETCH(QString, text);
    QFETCH(QString, list);
    // slotListText is static, so no form is built for these rows.
    QCOMPARE(TimeSlotFormImpl::slotListText(text), list);
}

void TestTimeSlotForm::toggledSlotsGiveValue()
{
    TimeSlotFormImpl form;
    // Slots 0 and 16 are disabled before the clicks.
    form.setSlots("0 10001");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.slotButton(1), Qt::LeftButton);
    QTest::mouseClick(form.slotButton(2), Qt::LeftButton);
    QTest::mouseClick(form.slotButton(16), Qt::LeftButton); // excluded: cannot be switched
    // Slots 1 and 2 are now checked, bits 1 and 2 make 6, and the disabled word is unchanged.
    QCOMPARE(form.slotsValue(), QStringLiteral("6 10001"));
    // A second click on slot 2 unchecks it: 6 minus bit 2 (4) leaves 2.
    QTest::mouseClick(form.slotButton(2), Qt::LeftButton);
    QCOMPARE(form.slotsValue(), QStringLiteral("2 10001"));
}

void TestTimeSlotForm::okHidesCancelCloses()
{
    TimeSlotFormImpl form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.OkpushButton, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    // The same form is shown again so that Cancel is tested on a dialog that has already been
    // hidden once.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.CancelpushButton, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

void TestTimeSlotForm::allAndNoneSwitchOnlyEnabledSlots_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("expected");
    // Slots the frame structure excludes keep their state: 0 and 16 under PCM30.
    QTest::newRow("all, nothing excluded") << "0 0" << true << "ffffffff 0";
    // All sets every enabled slot: all 32 bits except 0 and 16 give fffefffe, and slots 1 and 2
    // were already among them.
    QTest::newRow("all under PCM30") << "6 10001" << true << "fffefffe 10001";
    // ffff includes the disabled slot 0, so None clears slots 1 to 15 and leaves 1.
    QTest::newRow("none under PCM30") << "ffff 10001" << false << "1 10001";
    // 10006 has the disabled slot 16 on; None clears slots 1 and 2 and leaves 10000.
    QTest::newRow("none, an excluded slot stays on") << "10006 10001" << false << "10000 10001";
    QTest::newRow("all, then nothing is lost") << "ffffffff 0" << true << "ffffffff 0";
}

void TestTimeSlotForm::allAndNoneSwitchOnlyEnabledSlots()
{
    QFETCH(QString, value);
    QFETCH(bool, all);
    QFETCH(QString, expected);
    TimeSlotFormImpl form;
    form.setSlots(value);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(all ? form.allPushButton : form.nonePushButton, Qt::LeftButton);
    QCOMPARE(form.slotsValue(), expected);
    QVERIFY(form.isVisible()); // only OK hides the picker
}

void TestTimeSlotForm::chosenSlotStandsOut()
{
    // Told apart at a glance: the fill of a chosen slot differs clearly from an unchosen one's.
    TimeSlotFormImpl form;
    // Only slot 1 (bit 1) is chosen.
    form.setSlots("2 0");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Samples one pixel of the button's own rendering, a fifth of the way across and half-way
    // down.
    const auto fill = [](QAbstractButton *button) {
        const QImage image = button->grab().toImage();
        return QColor(image.pixel(image.width() / 5, image.height() / 2));
    };
    const QColor on = fill(form.slotButton(1));
    // Slot 3 is unchosen and sits in the same row as slot 1.
    const QColor off = fill(form.slotButton(2 + 1));
    // QColor::hslHue returns -1 for greys. For example, a grey at lightness 200 against another
    // grey at 100 differs by 100 + 0 / 4 = 100, which passes. The same two lightnesses with hues
    // 200 and -1 give 100 + 201 / 4 = 150.
    const int difference
        = qAbs(on.lightness() - off.lightness()) + qAbs(on.hslHue() - off.hslHue()) / 4;
    // On failure, the message names both sampled colours.
    QVERIFY2(difference > 80, qPrintable(on.name() + QStringLiteral(" / ") + off.name()));
}

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTimeSlotForm)
#include "tst_timeslotform.moc"
