// The model without any window: what the commands rely on it for.
#include "AppModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;

namespace {

// An RGB entry (red, 20, 30) stored with the colour (red, 20, 30) and its own corrections.
ColorRecord Entry(int red, float contrast) {
    // Entry builds a record whose values, hex text and R, G, B all describe the colour (red, 20,
    // 30), with corrections derived from one number: Brightness is its negative and HueCorrection
    // a tenth of it. For example, Entry(2, 20) gives Contrast 20, Brightness -20 and HueCorrection
    // 2, which linesLeaveTheLastEntryInForce expects to find in the view.
    ColorRecord r;
    r.ItemText = QStringLiteral("見本%1").arg(red);
    r.System = SystemRGB;
    r.Value1 = QString::number(red);
    r.Value2 = QStringLiteral("20");
    r.Value3 = QStringLiteral("30");
    // HexPair(red) gives the first two hex digits and "141E" is G=20, B=30, so Entry(1, …) carries
    // "01141E", the colour the storing table expects a correction to keep.
    r.HexText = HexPair(red) + QStringLiteral("141E");
    r.R = std::int16_t(red);
    r.G = 20;
    r.B = 30;
    r.Contrast = contrast;
    r.Brightness = -contrast;
    r.HueCorrection = contrast / 10;
    return r;
}

// Member order matters: folder must exist before state takes its path, and state before model
// takes it by reference. The constructor leaves two entries and a displayed colour 0A0B0C, that is
// (10, 11, 12), in state.rgb.
struct Model {
    QTemporaryDir folder;
    AppState state{folder.path()};
    AppModel model{state};
    Model() {
        // Records count from 1, so the count is set before records[1] and records[2] are written.
        state.records.SetRecordCount(2);
        state.records[1] = Entry(1, 10);
        state.records[2] = Entry(2, 20);
        // state.rgb is the colour on display, which a store takes when a display has been made.
        state.rgb.HexText = QStringLiteral("0A0B0C");
        state.rgb.R = 10;
        state.rgb.G = 11;
        state.rgb.B = 12;
    }
};

} // namespace

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void storing_data();
    void storing();
    void numbers_data();
    void numbers();
    void linesLeaveTheLastEntryInForce();
    void changesOtherWindowsFollow();
};

// Four rows cross insert or correct with whether a colour is shown. Hex is what entry 1 holds
// afterwards: the displayed 0A0B0C when shown, otherwise black for a new entry and the entry's own
// 01141E for a correction.
void ModelTest::storing_data() {
    QTest::addColumn<bool>("insert");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("hex"); // stored with the new entry 1
    QTest::newRow("insert after a display") << true << true << "0A0B0C";
    QTest::newRow("insert without a display is black") << true << false << "000000";
    QTest::newRow("correct after a display") << false << true << "0A0B0C";
    QTest::newRow("correct without a display keeps its colour") << false << false << "01141E";
}

void ModelTest::storing() {
    QFETCH(bool, insert);
    QFETCH(bool, shown);
    QFETCH(QString, hex);
    Model m;
    QSignalSpy changed(&m.model, &AppModel::recordsChanged);
    // Stored texts are compared trimmed below, since the record may pad what was typed.
    const ScreenEntry screen{QStringLiteral("新"), {"9", "8", "7"}};
    if (insert)
        m.model.InsertEntry(1, screen, shown);
    else
        m.model.CorrectEntry(1, screen, shown);
    // Either store emits recordsChanged exactly once.
    QCOMPARE(changed.size(), 1);
    // Insert adds a record (2 becomes 3); correct keeps the count.
    QCOMPARE(m.model.RecordCount(), insert ? 3 : 2);
    const ColorRecord& stored = m.state.records[1];
    QCOMPARE(stored.ItemText.str().trimmed(), QStringLiteral("新"));
    QCOMPARE(stored.Value3.str().trimmed(), QStringLiteral("7"));
    QCOMPARE(stored.HexText.str(), hex);
    // R follows the hex: 10 for 0A0B0C, 1 for 01141E, 0 for black.
    QCOMPARE(stored.R, std::int16_t(hex == "0A0B0C" ? 10 : hex == "01141E" ? 1 : 0));
    // Insert moves the former entry 1 up whole.
    QCOMPARE(m.state.records[2].Contrast, insert ? 10.0f : 20.0f);
}

void ModelTest::numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry"); // EntryNumber
    QTest::addColumn<int>("line");  // LineNumber
    QTest::newRow("a value line") << "12. X= 41.24 Y= 21.26" << 12 << 12;
    QTest::newRow("an item line") << "7.夕焼けの空" << 7 << 7;
    QTest::newRow("2.5 rounds to even") << "2.5" << 2 << 2;
    QTest::newRow("3.5 rounds to even") << "3.5" << 4 << 3;
    QTest::newRow("a letter") << "x" << 0 << 0;
    QTest::newRow("negative") << "-1" << -1 << -1;
    QTest::newRow("past any entry number") << "1e30" << std::numeric_limits<int>::max() << 0;
}

void ModelTest::numbers() {
    QFETCH(QString, text);
    QFETCH(int, entry);
    QFETCH(int, line);
    QCOMPARE(AppModel::EntryNumber(text), entry);
    QCOMPARE(AppModel::LineNumber(text), line);
}

// Building the lines walks every entry and leaves the view with the last one's system and
// corrections. Entry 2, made Lab with contrast 20, leaves Lab, 20, -20 and 2.
void ModelTest::linesLeaveTheLastEntryInForce() {
    Model m;
    m.state.records[2].System = SystemLab;
    const EntryLines lines = m.model.BuildEntryLines(LeadMark::OneBlank, true);
    QCOMPARE(lines.values.size(), 2);
    QCOMPARE(lines.items, (QStringList{"1.見本1", "2.見本2"}));
    QCOMPARE(m.state.view.ActiveSystem, SystemLab);
    QCOMPARE(m.state.view.Contrast, 20.0f);
    QCOMPARE(m.state.view.Brightness, -20.0f);
    QCOMPARE(m.state.view.HueCorrection, 2.0f);

    // Going to entry 1 in correction mode 1 loads its hue only.
    const ValueTexts texts = m.model.LoadEntry(1, true);
    // The first value text comes back padded, hence trimmed. Loading switches the system to entry
    // 1's RGB and takes its hue correction 1 (10 / 10), while Contrast keeps entry 2's 20.
    QCOMPARE(texts[0].trimmed(), QStringLiteral("1"));
    QCOMPARE(m.state.view.ActiveSystem, SystemRGB);
    QCOMPARE(m.state.view.HueCorrection, 1.0f);
    QCOMPARE(m.state.view.Contrast, 20.0f);
}

// Each setter updates state and emits its signal once carrying the new value; takeFirst fails the
// test if nothing was emitted.
void ModelTest::changesOtherWindowsFollow() {
    Model m;
    QSignalSpy lock(&m.model, &AppModel::lockChanged);
    QSignalSpy system(&m.model, &AppModel::systemChosen);
    QSignalSpy background(&m.model, &AppModel::backgroundChanged);
    QSignalSpy display(&m.model, &AppModel::displayChanged);
    m.model.SetLocked(true);
    QVERIFY(m.model.Locked());
    QCOMPARE(lock.takeFirst().at(0).toBool(), true);
    m.model.ChooseSystem(SystemMunsell);
    QCOMPARE(m.state.view.ActiveSystem, SystemMunsell);
    QCOMPARE(system.takeFirst().at(0).toInt(), int(SystemMunsell));
    m.model.ChooseBackground(ColorBlack);
    QCOMPARE(m.state.view.BackgroundColor, ColorBlack);
    QCOMPARE(background.takeFirst().at(0).toDouble(), ColorBlack);
    // A fresh model has no display colour; ClearDisplay with a colour sets one and emits
    // displayChanged once.
    QVERIFY(!m.model.HasDisplayColor());
    m.model.ClearDisplay(QColor(1, 2, 3));
    QVERIFY(m.model.HasDisplayColor());
    QCOMPARE(m.model.DisplayColor(), QColor(1, 2, 3));
    QCOMPARE(display.size(), 1);
}

QTEST_MAIN(ModelTest)
#include "tst_model.moc"
