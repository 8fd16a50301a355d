// The Qt side of files, printing and capture: the printer writes PDF files when a test asks and
// fails on one the disk cannot take whole, text files are written byte for byte and a failed one
// leaves the earlier file, the save dialog shows its text as a description, lists every file and
// answers with the chosen path, and a window's picture has its outer size with the client area at
// its place.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "binder.h"
#include "filelimit.h"
#include "forms.h"
#include "qtenv.h"
#include "qtprinter.h"
#include "qtservices.h"
#include "recording.h"

namespace {

// Prints, saves and captures through the Qt services, then judges the outcome by reading it back:
// PDF files by their bytes, text files byte for byte, window pictures by their pixels. The
// printing tests share a temporary folder and one service object. Their start() names the output
// file and makes the print dialog call; the document itself begins with the first print and is
// closed by enddoc. Tests of real dialogs queue their answer on a timer first, since the dialog
// call blocks. The capture tests show a small form and compare its picture with its live widgets.
QByteArray readall(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pages of a PDF written by Qt: its page objects ("/Type /Pages" is the page tree).
int pagecount(const QString& path)
{
    // The lookahead refuses a letter after "/Page", which is what keeps "/Type /Pages" out of the
    // count. Latin-1 turns each byte into one character, so binary parts of the file do not
    // disturb the search. A file that cannot be opened reads as empty and counts as 0 pages.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(readall(path)).count(page));
}

class PrintTest : public testing::Test {
protected:
    // Declared before the service, so it is destroyed after it: the folder still exists while the
    // service is being taken down.
    QTemporaryDir dir;
    qtservices svc;

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The printer after the dialog, printing into `pdf`; the scale in centimetres, as every
    // print command of the program sets it.
    qtprinter& start(const QString& pdf, int copies = 1)
    {
        // With an output file set, the dialog call comes back accepted without anyone answering
        // it. Left unset, as in the print dialog test below, the same call opens a real
        // QPrintDialog.
        svc.pdfoutput = pdf;
        svc.pdfcopies = copies;
        const printchoice c = svc.printdialog();
        EXPECT_TRUE(c.accepted);
        EXPECT_EQ(c.copies, copies);
        auto& p = static_cast<qtprinter&>(svc.currentprinter());
        p.setscalecm();
        p.setbold(true);
        p.setfontname("");
        p.setfontsize(10);
        return p;
    }
};

TEST_F(PrintTest, LineFeedsAndCrLfEachEndOneLineAtTheLeftEdge)
{
    qtprinter& p = start(path("lines.pdf"));
    p.setpos(2, 2);
    p.print("Time :", false);
    const double afterword = p.currentx();
    EXPECT_GT(afterword, 2);
    EXPECT_DOUBLE_EQ(p.currenty(), 2);
    p.print("10:30", true);
    EXPECT_DOUBLE_EQ(p.currentx(), 0);
    // The height of one line is measured, not assumed: the print started at 2 cm and its line end
    // moved the position down by exactly one line. The cases below are counted in this unit.
    const double line = p.currenty() - 2;
    EXPECT_GT(line, 0.2); // a 10 pt line, in centimetres
    EXPECT_LT(line, 0.8);

    struct linecase {
        const char* name;
        std::string text;
        bool lineend;
        int lines;
    };
    const linecase cases[] = {
        {"line feed alone", "a\nb", false, 1},     {"CR LF is one line end", "a\r\nb", false, 1},
        {"line end after the text", "a", true, 1}, {"CR LF inside and a line end", "a\r\nb\r\nc", true, 3},
        {"blank lines", "\n\n", false, 2},
    };
    // The position carries over from case to case, so each one is measured from its own start.
    // "a\r\nb\r\nc" with a line end moves three lines: two for the breaks inside the text and one
    // for the line end asked for.
    for (const linecase& c : cases) {
        const double y = p.currenty();
        p.print(c.text, c.lineend);
        EXPECT_NEAR(p.currenty() - y, c.lines * line, 1e-9) << c.name;
        // Without a closing line end the position may stay behind the last word, as after the "b"
        // of "a\nb", so the left edge is checked only where a line end was asked for.
        if (c.lineend) {
            EXPECT_DOUBLE_EQ(p.currentx(), 0) << c.name;
        }
    }
    p.enddoc();
    EXPECT_GT(QFileInfo(path("lines.pdf")).size(), 0);
    EXPECT_EQ(pagecount(path("lines.pdf")), 1);
}

TEST_F(PrintTest, ALongTextGoesOnToTheNextPageAndLeavesNoEmptyPage)
{
    // How many lines a page holds, from 2 cm down, at this font.
    int perpage = 0;
    {
        qtprinter& p = start(path("measure.pdf"));
        p.setpos(2, 2);
        p.print("x", true);
        const double line = p.currenty() - 2;
        // With a line of 0.5 cm and a page 27 cm high, for example, (27 - 2) / 0.5 gives 50 lines.
        // The 1e-9 keeps a quotient that rounding left a hair under 50 from being floored to 49,
        // which would make the exact page case one line short.
        perpage = static_cast<int>(std::floor((p.scaleheight() - 2) / line + 1e-9));
        p.enddoc();
    }
    ASSERT_GT(perpage, 20);

    struct pagecase {
        const char* name;
        int lines;
        int pages;
    };
    const pagecase cases[] = {
        {"exactly a page, the last line end included", perpage, 1},
        {"one line more", perpage + 1, 2},
    };
    // The line ends travel inside the text here, with no line end asked for separately. On the
    // exactly full page the last of them moves the position past the bottom, and that alone must
    // not open a second page; only a further line may.
    for (const pagecase& c : cases) {
        const QString pdf = path(c.name).append(".pdf");
        qtprinter& p = start(pdf);
        p.setpos(2, 2);
        for (int i = 0; i < c.lines; ++i)
            p.print("line " + std::to_string(i + 1) + "\r\n", false);
        p.enddoc();
        EXPECT_EQ(pagecount(pdf), c.pages) << c.name;
    }
}

TEST_F(PrintTest, CopiesOverprintOnePageAndANewPageAddsOne)
{
    qtprinter& p = start(path("copies.pdf"), 3);
    // Going back to 2, 2 starts no page, so the three copies land on top of each other. With the
    // page from newpage that makes 1 + 1 = 2 pages, although three copies were asked for.
    for (int copy = 0; copy < 3; ++copy) {
        p.setpos(2, 2);
        p.print("the same place", true);
    }
    p.newpage();
    p.print("second page", true);
    p.enddoc();
    EXPECT_EQ(pagecount(path("copies.pdf")), 2);
}

TEST_F(PrintTest, PictureIsCutByTheSourceRectangleInCentimetres)
{
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const bitmap picture{400, 400, std::make_shared<const QImage>(image)};
    // The source goes back to screen pixels through twips: 567 to the centimetre.
    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_TRUE(s);
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 150 pixels become 150 * 15 / 567,
    // about 3.97 cm, and 75 pixels about 1.98 cm. Working from the screen's real resolution keeps
    // the expected pixel counts the same on every screen.
    const double tppx = 1440.0 / s->logicalDotsPerInchX(), tppy = 1440.0 / s->logicalDotsPerInchY();
    const double sw = 150 * tppx / 567, sh = 75 * tppy / 567; // 150 x 75 pixels

    qtprinter& p = start(path("picture.pdf"));
    p.setdrawwidth(2);
    p.drawpicture(picture, 3.4, 9.6, 13.2, 8.8, 0, 0, sw, sh);
    p.enddoc();
    const QByteArray pdf = readall(path("picture.pdf"));
    // Qt embeds the cut-out part only, with its size in pixels.
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Width 150\\b")).match(QString::fromLatin1(pdf)).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Height 75\\b")).match(QString::fromLatin1(pdf)).hasMatch());
}

TEST_F(PrintTest, PrinterFailuresThrow)
{
    // A picture that this backend did not capture has nothing to draw.
    {
        qtprinter& p = start(path("nopixels.pdf"));
        EXPECT_THROW(p.drawpicture(bitmap{10, 10, nullptr}, 0, 0, 1, 1, 0, 0, 1, 1), platformfailure);
    }
    // The document cannot begin where its file cannot be written.
    qtprinter& p = start(path("missing/folder/out.pdf"));
    // Setting the position does not touch the file yet; the first print begins the document and is
    // where the bad path shows. The printer must be inactive afterwards, or the next document
    // could not start cleanly.
    p.setpos(2, 2);
    EXPECT_THROW(p.print("Time :", true), platformfailure);
    EXPECT_FALSE(p.active());

    // Nothing drawn: the end of the document writes nothing, and the next print works.
    qtprinter& q = start(path("empty.pdf"));
    q.enddoc();
    EXPECT_FALSE(QFile::exists(path("empty.pdf")));
    qtprinter& r = start(path("after.pdf"));
    r.print("after", true);
    r.enddoc();
    EXPECT_EQ(pagecount(path("after.pdf")), 1);
}

TEST_F(PrintTest, APdfTheDiskCouldNotTakeWholeFailsAtItsEnd)
{
    struct diskcase {
        const char* name;
        rlim_t room; // bytes
    };
    const diskcase cases[] = {
        {"the disk takes nothing", 0},
        {"the disk fills part way", 4096},
    };
    auto document = [](qtprinter& p) {
        p.setpos(2, 2);
        // 150 lines are meant to need more than one page and more than 4096 bytes. The run without
        // a limit after the loop proves both, so the part-way case really does run out of room.
        for (int i = 0; i < 150; ++i)
            p.print(std::string("line ") + std::to_string(i + 1) + " of a report that runs over pages", true);
    };
    for (const diskcase& c : cases) {
        SCOPED_TRACE(c.name);
        qtprinter& p = start(path(c.name).append(".pdf"));
        // The limit is set after the printer is ready and ends with this pass of the loop.
        // Printing under it is not expected to throw; the failure must come out of enddoc, which
        // also has to leave the printer inactive.
        const filelimit disk(c.room);
        ASSERT_TRUE(disk.set());
        document(p);
        EXPECT_THROW(p.enddoc(), platformfailure);
        EXPECT_FALSE(p.active());
    }
    qtprinter& p = start(path("room.pdf"));
    document(p);
    p.enddoc();
    EXPECT_GT(pagecount(path("room.pdf")), 1);
    EXPECT_GT(QFileInfo(path("room.pdf")).size(), 4096) << "the document would not have fitted";
}

TEST_F(PrintTest, ADocumentAFailureLeftOpenIsClosedByTheNextDialog)
{
    qtprinter& p = start(path("left.pdf"));
    p.print("begun and never ended", true);
    ASSERT_TRUE(p.active());
    // The second dialog call has to close the open document itself, since nothing calls enddoc for
    // it. One page in next.pdf shows that the new text went to the new file.
    qtprinter& q = start(path("next.pdf"));
    EXPECT_FALSE(q.active());
    q.print("next", true);
    q.enddoc();
    EXPECT_EQ(pagecount(path("next.pdf")), 1);
}

TEST_F(PrintTest, PrintDialogGivesTheCopiesAndLeavesTheDeviceAtOne)
{
    // The dialog's copy count, and what it shows the next time: the program prints each copy
    // itself, so the device keeps one.
    struct seen {
        bool found = false;
        int shown = -1;
    };
    auto answer = [](seen& s, int copies, bool ok) {
        // The timer is queued before the blocking dialog call and fires inside the dialog's own
        // event loop. It writes through a reference, so the result object must outlive the dialog.
        QTimer::singleShot(0, [&s, copies, ok] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            auto* box = d ? d->findChild<QSpinBox*>(QStringLiteral("copies")) : nullptr;
            // Without the copies box the dialog is still rejected, because a modal dialog left
            // open would block the test forever; found stays false and the test fails on that.
            if (!box) {
                if (d)
                    d->reject();
                return;
            }
            s = {true, box->value()};
            box->setValue(copies);
            if (ok)
                d->accept();
            else
                d->reject();
        });
    };
    seen first, second;
    answer(first, 3, true);
    const printchoice a = svc.printdialog();
    ASSERT_TRUE(first.found);
    EXPECT_TRUE(a.accepted);
    EXPECT_EQ(a.copies, 3);
    answer(second, 2, false);
    const printchoice b = svc.printdialog();
    ASSERT_TRUE(second.found);
    // The first answer was 3, yet the box opens at 1 again: the chosen count went to the caller
    // and not into the device. Cancelling then gives 1, although the box had been set to 2.
    EXPECT_EQ(second.shown, 1);
    EXPECT_FALSE(b.accepted);
    EXPECT_EQ(b.copies, 1);
}

TEST_F(PrintTest, TextFilesAreReplacedByteForByte)
{
    const QString file = path("report.doc");
    // The first text is the longer one, so bytes left over from it would show if the file were
    // overwritten without being cut. The \xE9 of the second is a single byte; a conversion to
    // UTF-8 would turn it into two.
    const std::string first = "a much longer first report\r\n\r\nwith lines\r\n";
    const std::string second = "Time :\xE9 10:30\r\n"; // an 8-bit character, as typed
    ASSERT_TRUE(svc.writetextfile(file.toStdString(), first));
    ASSERT_TRUE(svc.writetextfile(file.toStdString(), second));
    EXPECT_EQ(readall(file).toStdString(), second);

    struct badcase {
        const char* name;
        QString where;
    };
    const badcase cases[] = {
        {"missing folder", path("missing/report.doc")},
        {"a folder", dir.path()},
    };
    for (const badcase& c : cases)
        EXPECT_FALSE(svc.writetextfile(c.where.toStdString(), "x")) << c.name;
}

TEST_F(PrintTest, ATextFileThatFillsTheDiskLeavesTheEarlierOneWhole)
{
    const QString file = path("report.doc");
    std::string first, second;
    // Each text comes to 11,490 bytes: 400 lines of 24 characters, 1,090 digits and 800 bytes of
    // line ends. That is well over the 4096 allowed below, so the second write must fail part way.
    for (int i = 0; i < 400; ++i) {
        first += std::string("     Langelier index    ") + std::to_string(i) + "\r\n";
        second += std::string("     Ryznar index       ") + std::to_string(i) + "\r\n";
    }
    ASSERT_TRUE(svc.writetextfile(file.toStdString(), first));
    {
        const filelimit disk(4096);
        ASSERT_TRUE(disk.set());
        EXPECT_FALSE(svc.writetextfile(file.toStdString(), second));
    }
    EXPECT_EQ(readall(file).toStdString(), first);
    // Hidden entries are listed too, so a partly written helper file left in the folder would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("report.doc")});
}

TEST_F(PrintTest, SaveDialogShowsItsTextListsEveryFileOffersTheNameAndReturnsTheChoice)
{
    for (const char* name : {"a.doc", "b.txt", "c.GIF", "d.gif"}) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
    }
    struct seen {
        QString filtertext; // what the file-type box shows
        QStringList listed; // the files it lists in the offered name's folder
        QStringList offered;
        bool save = false;
    };
    // An empty choice means look and cancel: the file list is read and the dialog rejected.
    // Otherwise the given path is selected and accepted. The offered name is read before either,
    // while it is still the dialog's own.
    auto answer = [](seen& s, const QString& choose) {
        QTimer::singleShot(0, [&s, choose] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            const auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            const auto* list = d->findChild<QListView*>(QStringLiteral("listView"));
            if (types)
                s.filtertext = types->currentText();
            if (list && choose.isEmpty()) {
                // The folder is read in the background.
                const QAbstractItemModel* m = list->model();
                // The wait ends at four rows or at the time limit, and its result is dropped on
                // purpose: a list that stayed short fails the comparison at the end of the test.
                static_cast<void>(QTest::qWaitFor([&] { return m->rowCount(list->rootIndex()) >= 4; }, waitms));
                for (int r = 0; r < m->rowCount(list->rootIndex()); ++r)
                    s.listed << m->index(r, 0, list->rootIndex()).data().toString();
                s.listed.sort();
            }
            s.offered = d->selectedFiles();
            s.save = d->acceptMode() == QFileDialog::AcceptSave;
            if (choose.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(choose);
            // accept is protected in QFileDialog but public in QDialog, hence the cast; the call
            // is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
        });
    };
    seen first, second;
    answer(first, path("chart"));
    const auto chosen = svc.savefilename("GIF(*.GIF)", "");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, path("chart").toStdString());
    EXPECT_EQ(first.filtertext, QStringLiteral("GIF(*.GIF)"));
    EXPECT_TRUE(first.save);

    answer(second, QString());
    // The path chosen before is offered again, which also decides the folder listed. Cancelling
    // gives an empty result.
    EXPECT_FALSE(svc.savefilename("word ducument(*.doc)", *chosen));
    ASSERT_FALSE(second.offered.isEmpty());
    EXPECT_EQ(second.offered.first(), path("chart"));
    EXPECT_EQ(second.filtertext, QStringLiteral("word ducument(*.doc)"));
    EXPECT_EQ(second.listed.join(QStringLiteral(", ")).toStdString(), "a.doc, b.txt, c.GIF, d.gif")
        << "the text is a description, not a pattern";
}

// ---- the window picture ------------------------------------------------------------------------

class pictureform : public form {
public:
    using form::form;

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "Graphic results", .clientwidth = 6000, .clientheight = 4000, .back = 0x00FFFFFF};
    }
    std::vector<design> makedesign() const override
    {
        return {
            {.name = "lblnote",
             .kind = ctlkind::label,
             .caption = "Note :",
             .left = 120,
             .top = 120,
             .width = 1500,
             .height = 255},
            {.name = "Picture1",
             .kind = ctlkind::picture,
             .left = 1800,
             .top = 720,
             .width = 3600,
             .height = 2400,
             .back = 0x000000FF},
        };
    }
};

class CaptureTest : public testing::Test {
protected:
    // The form runs on the recording services, while the captures go through the real Qt service
    // below. The order of these members matters: the form is built on the window system, and that
    // on the fake.
    recordingservices fake;
    windows sys{fake};
    pictureform f{sys, "frmgraphresult"};
    qtviewer viewer;
    qtservices svc;

    void SetUp() override
    {
        sys.setviewer(&viewer);
        svc.viewer = &viewer;
    }
};

TEST_F(CaptureTest, PictureHasTheOuterSizeWithTheClientAreaAtItsPlace)
{
    f.show();
    QWidget* win = viewer.window(f);
    ASSERT_TRUE(win);
    settle();
    const bitmap b = svc.capturewindow(f);
    const QRect outer = win->frameGeometry();
    EXPECT_EQ(b.width, outer.width());
    EXPECT_EQ(b.height, outer.height());
    const auto image = std::static_pointer_cast<const QImage>(b.pixels);
    ASSERT_TRUE(image);

    // grab gives the client area without the frame. Both pictures are compared as RGB32, so a
    // difference in the alpha bits cannot count as a different pixel.
    const QImage inner = win->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // This is the thickness of the frame at the left and top; with a 4 pixel border and a 30 pixel
    // title bar it would be (4, 30). Every point of the client area is shifted by it in the
    // captured picture.
    const QPoint at = win->geometry().topLeft() - outer.topLeft();
    int differ = 0;
    for (int y = 0; y < inner.height(); y += 3)
        for (int x = 0; x < inner.width(); x += 3)
            differ += image->pixel(at + QPoint(x, y)) != inner.pixel(x, y);
    EXPECT_EQ(differ, 0);

    // The red picture box lies where clienttoscreen says, measured from the outer corner.
    const pixelpoint p = svc.clienttoscreen(f.get("Picture1"));
    const QPoint box = QPoint(p.x, p.y) - outer.topLeft();
    EXPECT_EQ(box, viewer.widget(f.get("Picture1"))->mapTo(win, QPoint()) + at);
    // Five pixels in from the corner keeps clear of a border. The design's 0x000000FF comes out as
    // red because these colours hold red in the lowest byte.
    EXPECT_EQ(QColor(image->pixel(box + QPoint(5, 5))), QColor(255, 0, 0));
}

TEST_F(CaptureTest, AWindowWithoutWidgetsCannotBeCaptured)
{
    f.show();
    f.close();
    EXPECT_THROW(svc.capturewindow(f), platformfailure);
    // The second half separates the two causes: the form is shown again and has its widgets, but
    // this service was never given a viewer to find them with.
    qtservices noviewer;
    f.show();
    EXPECT_THROW(noviewer.capturewindow(f), platformfailure);
    EXPECT_THROW(noviewer.clienttoscreen(f.get("Picture1")), platformfailure);
}

} // namespace
