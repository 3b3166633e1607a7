/*
 * Qt Test suite that drives the utility dialogs by typed keys and clicks: the check digit dialog,
 * the ISO size-type dialog, the ports dialog, and the page setup round trip through a QPrinter.
 * The ISO and port reference data are built in memory by helper functions and passed to each
 * dialog, so no data files are read. Widgets are looked up by object name through Child, so the
 * tests depend on those names and not on the layout. Several tests come in pairs: the _data slot
 * fills a table of rows, and the matching slot runs once per row, reading the row through QFETCH.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <string>

#include "gui/utility/check_digit_dialog.h"
#include "gui/utility/iso_types_dialog.h"
#include "gui/utility/page_setup.h"
#include "gui/utility/port_list_model.h"
#include "gui/utility/ports_dialog.h"
#include "platform/page_setup_choice.h"
#include "store/iso_types_file.h"
#include "store/reference_data.h"

namespace quaymark {

namespace {

// findChild searches the whole tree below parent by object name. qFatal aborts the whole test run
// instead of failing one slot, so a renamed widget stops every test at once.
template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (child == nullptr) qFatal("no child %s", name);
    return child;
}

// Writes the tables through WriteIsoTypesFile and loads the bytes back, so the dialog reads the
// same form a file would give. From the expectations, the first code character picks the length
// and the second picks the height. The two characters after them pick the type, as in 45G1: 4
// gives 12192, 5 gives 2896, and G1 gives the description.
ReferenceData SmallIsoTables() {
    IsoTables tables;
    tables.lengths = {{'2', "6058", "20"}, {'4', "12192", "40"}, {'L', "13716", "45"}};
    // The fourth field of a height row is the one the dialog shows in widthMmBox. That is why a
    // known height also fills the width.
    tables.heights = {{'2', "2591", "8'6", "2438"}, {'5', "2896", "9'6", "2438"}};
    tables.types = {{"G1", "GP", "General purpose container"},
                    {"R1", "RF", "Integral reefer, mechanically refrigerated"}};
    ReferenceData reference;
    reference.LoadIsoTypesFromBytes(WriteIsoTypesFile(tables));
    return reference;
}

// Given in no particular order, with a lower-case line and a name in the
// 8-bit code page (0xE1 is a-acute).
ReferenceData SmallPortTable() {
    ReferenceData reference;
    reference.LoadPortsFromBytes(
        "NLRTM=Rotterdam\r\nDEHAM=Hamburg\r\nBEANR=Antwerpen\r\nDEBRV=Bremerhaven\r\n"
        "nlams=amsterdam\r\nESAGP=M\xE1laga\r\n");
    return reference;
}

// Reads each literal as UTF-8, so a name with an accented letter can be written as its UTF-8 bytes
// and still compare equal to the decoded port name.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

// Reads the display text of column 0, row by row, so the result follows the model's order, which
// is the order the list shows.
QStringList ListTexts(QListView* list) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

QString SelectedText(QListView* list) {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    // Gives an empty string unless exactly one index is selected, so the no-match rows expect an
    // empty selection.
    return selected.size() == 1 ? selected.first().data().toString() : QString();
}

}  // namespace

class UtilityDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void checkDigitFollowsTyping_data();
    void checkDigitFollowsTyping();
    void checkDigitCutLeavesCaretAfterOwnerLetters();
    void checkDigitEntrySelectsAllOnFocus();
    void checkDigitEscapeClosesButEnterDoesNot();

    void isoTypesFillsBoxes_data();
    void isoTypesFillsBoxes();
    void isoTypesEmptiesBoxesOnEveryChange();

    void portsCountsAndStartsWithCodes();
    void portsSearchSelectsFirstEntryByPrefix_data();
    void portsSearchSelectsFirstEntryByPrefix();
    void portsEntriesKeepTheirTableEntry();
    void portsOptionSwitchListsNames();
    void portsPrefixSearchInFullTable();

    void pageSetupChoiceGoesOntoThePrinterAndBack();
};

void UtilityDialogsTest::checkDigitFollowsTyping_data() {
    // typed is what the keys produce, entry is what the field keeps after filtering, result is the
    // check digit label ('#' while incomplete), and warning is whether the category warning shows.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("warning");

    // Worked with ISO 6346 weights: C13, S30x2, Q28x4, U32x8, then 3x16, 0x32, 5x64, 4x128, 3x256
    // and 8x512 sum to 6185, and 6185 mod 11 is 3.
    QTest::newRow("complete id") << "CSQU305438"
                                 << "CSQU305438"
                                 << "3" << false;
    QTest::newRow("lower case becomes capitals") << "csqu305438"
                                                 << "CSQU305438"
                                                 << "3" << false;
    // Nine characters are one short of a complete id, so no digit is computed yet.
    QTest::newRow("nine characters") << "CSQU30543"
                                     << "CSQU30543"
                                     << "#" << false;
    // The eleventh key is dropped because the entry keeps at most ten characters.
    QTest::newRow("at most ten characters") << "CSQU3054381"
                                            << "CSQU305438"
                                            << "3" << false;
    // In these rows A, B and X are refused as the fourth letter while U, J and Z are kept. A
    // refused letter is removed and the warning is shown.
    QTest::newRow("wrong fourth letter is cut") << "CSQA"
                                                << "CSQ"
                                                << "#" << true;
    QTest::newRow("lower-case wrong fourth letter") << "csqb"
                                                    << "CSQ"
                                                    << "#" << true;
    // The refused A is cut and the following U is accepted in its place, so the rest of the id
    // continues normally.
    QTest::newRow("corrected after the warning") << "CSQAU305438"
                                                 << "CSQU305438"
                                                 << "3" << false;
    // A 10, B 12 x 2, C 13 x 4 = 86; J 20 x 8 gives 246 (mod 11: 4), Z 38 x 8 gives 390 (5).
    QTest::newRow("J is a category") << "ABCJ000000"
                                     << "ABCJ000000"
                                     << "4" << false;
    QTest::newRow("Z is a category") << "ABCZ000000"
                                     << "ABCZ000000"
                                     << "5" << false;
}

void UtilityDialogsTest::checkDigitFollowsTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, result);
    QFETCH(bool, warning);

    CheckDigitDialog dialog;
    // The dialog must be shown, because isVisible is false for any child of a hidden window and
    // the warning check would then always read false.
    dialog.show();
    auto* edit = Child<QLineEdit>(dialog, "containerIdEntry");
    QTest::keyClicks(edit, typed);

    QCOMPARE(edit->text(), entry);
    QCOMPARE(Child<QLabel>(dialog, "checkDigitLabel")->text(), result);
    QCOMPARE(Child<QLabel>(dialog, "categoryWarning")->isVisible(), warning);
}

void UtilityDialogsTest::checkDigitCutLeavesCaretAfterOwnerLetters() {
    CheckDigitDialog dialog;
    dialog.show();
    auto* edit = Child<QLineEdit>(dialog, "containerIdEntry");
    QTest::keyClicks(edit, QStringLiteral("CSQX"));
    QCOMPARE(edit->text(), QStringLiteral("CSQ"));
    // Once the letter is cut, the caret must sit after the three owner letters, so the next key
    // lands there and not at the start.
    QCOMPARE(edit->cursorPosition(), 3);
}

void UtilityDialogsTest::checkDigitEntrySelectsAllOnFocus() {
    CheckDigitDialog dialog;
    dialog.show();
    auto* edit = Child<QLineEdit>(dialog, "containerIdEntry");
    edit->setText(QStringLiteral("CSQU305438"));
    edit->deselect();
    edit->setCursorPosition(2);

    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // The focus event is sent directly and not through a real click. QTRY_COMPARE keeps running
    // the event loop, so a selection that is applied after the event is handled still passes.
    QCoreApplication::sendEvent(edit, &focusIn);
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("CSQU305438"));
}

void UtilityDialogsTest::checkDigitEscapeClosesButEnterDoesNot() {
    CheckDigitDialog dialog;
    dialog.show();
    auto* edit = Child<QLineEdit>(dialog, "containerIdEntry");
    // Return must not accept the dialog, because the entry is the only input and a finished id
    // would otherwise close it.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // Escape closes the dialog by rejecting it, so the result code is Rejected and not just
    // hidden.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void UtilityDialogsTest::isoTypesFillsBoxes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");  // length mm, feet, height mm, feet, width, description

    QTest::newRow("known code") << "45G1"
                                << Texts({"12192 mm", "40'", "2896 mm", "9'6'", "2438 mm",
                                          "General purpose container"});
    QTest::newRow("lower case") << "22r1"
                                << Texts({"6058 mm", "20'", "2591 mm", "8'6'", "2438 mm",
                                          "Integral reefer, mechanically refrigerated"});
    // With only two characters there is no type, so the description stays empty while a lower-case
    // l still finds the 45-foot length.
    QTest::newRow("lower-case length letter")
        << "l5" << Texts({"13716 mm", "45'", "2896 mm", "9'6'", "2438 mm", ""});
    // The height part is missing, so the height and width boxes stay empty.
    QTest::newRow("length only") << "4" << Texts({"12192 mm", "40'", "", "", "", ""});
    QTest::newRow("three characters, no type")
        << "45G" << Texts({"12192 mm", "40'", "2896 mm", "9'6'", "2438 mm", ""});
    // Each part is looked up on its own: an unknown length empties only the length boxes, and the
    // known height still fills its boxes.
    QTest::newRow("unknown length and type")
        << "X5ZZ" << Texts({"", "", "2896 mm", "9'6'", "2438 mm", ""});
    // An unknown height clears the width too, because the width comes from the height row.
    QTest::newRow("unknown height")
        << "49R1"
        << Texts({"12192 mm", "40'", "", "", "", "Integral reefer, mechanically refrigerated"});
}

void UtilityDialogsTest::isoTypesFillsBoxes() {
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);

    const ReferenceData reference = SmallIsoTables();
    IsoTypesDialog dialog(reference);
    auto* code = Child<QLineEdit>(dialog, "codeEntry");
    QTest::keyClicks(code, typed);

    // The code entry turns every typed letter into a capital.
    QCOMPARE(code->text(), typed.toUpper());
    const char* names[] = {"lengthMmBox",   "lengthFeetBox", "heightMmBox",
                           "heightFeetBox", "widthMmBox",    "descriptionBox"};
    for (int i = 0; i < 6; ++i) QCOMPARE(Child<QLineEdit>(dialog, names[i])->text(), boxes[i]);
}

void UtilityDialogsTest::isoTypesEmptiesBoxesOnEveryChange() {
    const ReferenceData reference = SmallIsoTables();
    IsoTypesDialog dialog(reference);
    auto* code = Child<QLineEdit>(dialog, "codeEntry");
    QTest::keyClicks(code, QStringLiteral("45G1"));
    QCOMPARE(Child<QLineEdit>(dialog, "descriptionBox")->text(),
             QStringLiteral("General purpose container"));

    // Backspace leaves 45G, which has no type. The description clears while the width from the
    // height stays, so each change clears first and then refills what still matches.
    QTest::keyClick(code, Qt::Key_Backspace);
    QCOMPARE(Child<QLineEdit>(dialog, "descriptionBox")->text(), QString());
    QCOMPARE(Child<QLineEdit>(dialog, "widthMmBox")->text(), QStringLiteral("2438 mm"));

    // clear() is a change made in code, not by keys, and it must still empty every box.
    code->clear();
    for (const char* name :
         {"lengthMmBox", "lengthFeetBox", "heightMmBox", "heightFeetBox", "widthMmBox"})
        QCOMPARE(Child<QLineEdit>(dialog, name)->text(), QString());
}

void UtilityDialogsTest::portsCountsAndStartsWithCodes() {
    const ReferenceData reference = SmallPortTable();
    PortsDialog dialog(reference);

    QCOMPARE(Child<QLabel>(dialog, "portCountLabel")->text(),
             QStringLiteral("6 ports in database"));
    QCOMPARE(Child<QLineEdit>(dialog, "searchResult")->text(), QStringLiteral("???"));
    QVERIFY(Child<QRadioButton>(dialog, "searchForPort")->isChecked());
    // Codes are sorted without regard to case, so nlams falls between ESAGP and NLRTM even though
    // it is lower case.
    QCOMPARE(ListTexts(Child<QListView>(dialog, "portList")),
             (Texts({"BEANR", "DEBRV", "DEHAM", "ESAGP", "nlams", "NLRTM"})));
}

void UtilityDialogsTest::portsSearchSelectsFirstEntryByPrefix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("result");

    // Both DEBRV and DEHAM start with de. The first in sorted order is the one selected.
    QTest::newRow("first of two") << "de"
                                  << "DEBRV"
                                  << "Bremerhaven";
    QTest::newRow("narrowed") << "DEH"
                              << "DEHAM"
                              << "Hamburg";
    // The prefix match ignores case in both directions: an upper-case NLA finds the lower-case
    // entry nlams.
    QTest::newRow("lower-case entry") << "NLA"
                                      << "nlams"
                                      << "amsterdam";
    QTest::newRow("whole code") << "nlrtm"
                                << "NLRTM"
                                << "Rotterdam";
    // The name stored as one 8-bit byte is shown as the Unicode a-acute.
    QTest::newRow("8-bit name") << "es"
                                << "ESAGP" << QStringLiteral("M\u00E1laga");
    QTest::newRow("no match") << "DEX"
                              << ""
                              << "???";
    // A prefix longer than any five-letter code can match nothing and clears the selection.
    QTest::newRow("longer than any code") << "NLRTMX"
                                          << ""
                                          << "???";
}

void UtilityDialogsTest::portsSearchSelectsFirstEntryByPrefix() {
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QString, result);

    const ReferenceData reference = SmallPortTable();
    PortsDialog dialog(reference);
    QTest::keyClicks(Child<QLineEdit>(dialog, "searchEntry"), typed);

    QCOMPARE(SelectedText(Child<QListView>(dialog, "portList")), selected);
    QCOMPARE(Child<QLineEdit>(dialog, "searchResult")->text(), result);
}

void UtilityDialogsTest::portsEntriesKeepTheirTableEntry() {
    ReferenceData reference = SmallPortTable();
    PortsDialog dialog(reference);
    QTest::keyClicks(Child<QLineEdit>(dialog, "searchEntry"), QStringLiteral("deham"));

    const QModelIndexList selected =
        Child<QListView>(dialog, "portList")->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    // kEntryRole holds the port's position in the reference table, and it must equal what FindPort
    // returns even though the list shows the ports in a different, sorted order.
    QCOMPARE(selected.first().data(PortListModel::kEntryRole).toInt(), reference.FindPort("DEHAM"));
}

void UtilityDialogsTest::portsOptionSwitchListsNames() {
    const ReferenceData reference = SmallPortTable();
    PortsDialog dialog(reference);
    dialog.show();
    // The window has to be active, or hasFocus below would be false whatever the dialog does.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* search = Child<QLineEdit>(dialog, "searchEntry");
    auto* list = Child<QListView>(dialog, "portList");
    auto* result = Child<QLineEdit>(dialog, "searchResult");
    QTest::keyClicks(search, QStringLiteral("NL"));
    QCOMPARE(result->text(), QStringLiteral("amsterdam"));

    Child<QRadioButton>(dialog, "searchForCode")->click();
    QCOMPARE(ListTexts(list), (Texts({"amsterdam", "Antwerpen", "Bremerhaven", "Hamburg",
                                      "M\xC3\xA1laga", "Rotterdam"})));
    QVERIFY(search->hasFocus());
    QCOMPARE(result->text(), QStringLiteral("???"));

    search->clear();
    // AN matches only Antwerpen, since amsterdam starts with am, so the result shows its code,
    // BEANR.
    QTest::keyClicks(search, QStringLiteral("AN"));
    QCOMPARE(SelectedText(list), QStringLiteral("Antwerpen"));
    QCOMPARE(result->text(), QStringLiteral("BEANR"));
    search->clear();
    // Case folding also covers the accented letter, so a capital A-acute finds the lower-case one
    // in the stored name.
    QTest::keyClicks(search, QStringLiteral("m\u00C1"));  // capital a-acute in the search
    QCOMPARE(result->text(), QStringLiteral("ESAGP"));

    // Switching back lists codes again, from BEANR, and resets the result.
    Child<QRadioButton>(dialog, "searchForPort")->click();
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("BEANR"));
    QCOMPARE(result->text(), QStringLiteral("???"));
}

// A table as large as the program allows: the halving search must find the
// same entry as reading the sorted list from the top.
void UtilityDialogsTest::portsPrefixSearchInFullTable() {
    std::string bytes;
    // Builds kMaxPorts five-character codes from n. For example, n 0 gives XAAAA and n 1 gives
    // XaAAB, because odd n puts the second letter in lower case, which mixes cases through the
    // sorted list.
    for (int i = 0; i < ReferenceData::kMaxPorts; ++i) {
        const int n = (i * 7919) % ReferenceData::kMaxPorts;  // not in order
        std::string code = "X";
        code += static_cast<char>((n % 2 == 0 ? 'A' : 'a') + n / 17576 % 26);
        code += static_cast<char>('A' + n / 676 % 26);
        code += static_cast<char>('A' + n / 26 % 26);
        code += static_cast<char>('A' + n % 26);
        bytes += code + "=Port " + std::to_string(n) + "\r\n";
    }
    ReferenceData reference;
    reference.LoadPortsFromBytes(bytes);
    // The load must keep every line, so the table is exactly at its limit.
    QCOMPARE(reference.PortCount(), ReferenceData::kMaxPorts);

    PortsDialog dialog(reference);
    auto* search = Child<QLineEdit>(dialog, "searchEntry");
    auto* list = Child<QListView>(dialog, "portList");
    const QStringList texts = ListTexts(list);
    QCOMPARE(texts.size(), ReferenceData::kMaxPorts);

    for (const QString& prefix :
         {QStringLiteral("xh"), QStringLiteral("XKWB"), QStringLiteral("xb"), QStringLiteral("XZ"),
          QStringLiteral("XA"), QStringLiteral("xcmq")}) {
        // The expected entry comes from a plain scan from the top of the shown list with the same
        // case-insensitive prefix test. A prefix that no code starts with expects an empty
        // selection.
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const QString& text) {
            return text.startsWith(prefix, Qt::CaseInsensitive);
        });
        // Clears the entry between prefixes, so each search starts from an empty entry and does
        // not extend the previous prefix.
        search->clear();
        QTest::keyClicks(search, prefix);
        QCOMPARE(SelectedText(list), first == texts.end() ? QString() : *first);
    }
}

void UtilityDialogsTest::pageSetupChoiceGoesOntoThePrinterAndBack() {
    PageSetupChoice letter;
    letter.paper = "Letter";
    letter.landscape = true;
    letter.marginLeft = 720;
    letter.marginTop = 400;
    letter.marginRight = 1440;
    letter.marginBottom = 560;
    QPrinter printer;
    // PDF output needs no installed printer, so the round trip works on any test machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyPageSetup(printer, letter);
    // The whole choice must come back unchanged: paper name, orientation and all four margins.
    QCOMPARE(PageSetupOf(printer), letter);
    // A paper Qt does not know is A4.
    letter.paper = "Papyrus";
    ApplyPageSetup(printer, letter);
    QCOMPARE(PageSetupOf(printer).paper, std::string("A4"));
}

}  // namespace quaymark

QTEST_MAIN(quaymark::UtilityDialogsTest)
#include "utility_dialogs_test.moc"
