#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "model/translations.h"
#include "ui/aboutdialog.h"
#include "ui/components/capsulelabel.h"
#include "ui/components/elidedlabel.h"
#include "ui/contentview.h"
#include "ui/gradienttext.h"
#include "ui/historywindow.h"
#include "ui/tessarinapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <cmath>

using namespace PageTesting;
using namespace Qt::StringLiterals;

// Every text of every page fits its widget at the window's minimum size, in every shipped language
// and in one made up to be longer than any of them.
class TestTranslationFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stretchedTextKeepsItsPlaceholders_data();
    void stretchedTextKeepsItsPlaceholders();
    void misfitsAreFound_data();
    void misfitsAreFound();
    void qtOwnButtonsFollowTheLanguage_data();
    void qtOwnButtonsFollowTheLanguage();
    void everyPageFits_data();
    void everyPageFits();
};

namespace {

// The name of the made-up language.
const QString stretchedLanguage = u"stretched"_s;

// The text with its letters accented and every word made about 40 % longer by repeating its start;
// placeholders (%1, %L1, %n, %Ln), punctuation, spaces and line breaks stay as they are.
QString stretched(const QString& text)
{
    static const QString plain = u"aceinorsuyzACEINORSUYZ"_s;
    static const QString accented = u"áçéïñöřšúýžÁÇÉÏÑÖŘŠÚÝŽ"_s;
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'%') {
            qsizetype end = i + 1;
            if (end < text.size() && text.at(end) == u'L')
                ++end;
            if (end < text.size() && text.at(end) == u'n') {
                ++end;
            } else {
                while (end < text.size() && text.at(end).isDigit())
                    ++end;
            }
            if (end > i + 1 && text.at(end - 1) != u'L') {
                result += text.mid(i, end - i);
                i = end;
                continue;
            }
        }
        if (!text.at(i).isLetter()) {
            result += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        QString word = text.mid(i, end - i);
        for (QChar& letter : word) {
            const qsizetype at = plain.indexOf(letter);
            if (at >= 0)
                letter = accented.at(at);
        }
        const auto extra = qsizetype(std::ceil(double(word.size()) * 0.45));
        result += word + word.left(extra).toLower();
        i = end;
    }
    return result;
}

// A language whose every text is the stretched English source.
class StretchedTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return text.isEmpty() ? QString() : stretched(text);
    }
};

// Installs the language, a shipped one or the stretched one; the program's English catalogue stays
// underneath so that the plural forms are English where the stretched language passes them through.
void installLanguage(const QString& language, std::unique_ptr<StretchedTexts>& stretchedTexts)
{
    if (language == stretchedLanguage) {
        Translations::install({});
        stretchedTexts = std::make_unique<StretchedTexts>();
        QCoreApplication::installTranslator(stretchedTexts.get());
    } else {
        Translations::install({ language });
    }
}

// The languages the program ships, from its catalogues.
QStringList shippedLanguages()
{
    QStringList languages;
    const QStringList catalogues = QDir(u":/i18n"_s).entryList({ u"tessarin_*.qm"_s }, QDir::Files, QDir::Name);
    for (const QString& catalogue : catalogues)
        languages.append(catalogue.mid(int(qstrlen("tessarin_"))).chopped(int(qstrlen(".qm"))));
    return languages;
}

// The widget as a failure names it: its class, its object or accessible name, and the classes of
// the widgets it is in up to the page.
QString describe(const QWidget* widget, const QWidget* root)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u" \""_s + widget->objectName() + u'"';
    else if (!widget->accessibleName().isEmpty())
        name += u" \""_s + widget->accessibleName() + u'"';
    QStringList path;
    for (const QWidget* parent = widget->parentWidget(); parent && parent != root; parent = parent->parentWidget())
        path.prepend(QString::fromLatin1(parent->metaObject()->className()));
    return path.isEmpty() ? name : path.join(u" > "_s) + u" > "_s + name;
}

// Why the label's text does not fit it, or nothing when it does.
QString labelMisfit(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    const QRect contents = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    if (label->wordWrap() || label->hasHeightForWidth()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return u"needs %1 px of height at its width of %2 px, has %3 px"_s.arg(needed)
                .arg(label->width())
                .arg(label->height());
        return {};
    }
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        if (label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height())
            return u"needs %1 × %2 px, has %3 × %4 px"_s.arg(label->sizeHint().width())
                .arg(label->sizeHint().height())
                .arg(label->width())
                .arg(label->height());
        return {};
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int indent = std::max(label->indent(), 0);
    if (widest + indent > contents.width())
        return u"needs %1 px of width, has %2 px"_s.arg(widest + indent).arg(contents.width());
    const int height = metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing();
    if (height > contents.height())
        return u"needs %1 px of height, has %2 px"_s.arg(height).arg(contents.height());
    return {};
}

// Why the widget's text does not fit it, with the text, or nothing when it does (or it has no text,
// or it shortens its text by design).
std::optional<std::pair<QString, QString>> textMisfit(const QWidget* widget)
{
    const auto tooSmall = [widget](QSize needed) -> std::optional<QString> {
        if (widget->width() >= needed.width() && widget->height() >= needed.height())
            return std::nullopt;
        return u"needs %1 × %2 px, has %3 × %4 px"_s.arg(needed.width())
            .arg(needed.height())
            .arg(widget->width())
            .arg(widget->height());
    };
    // Shortened with "…" where it does not fit.
    if (qobject_cast<const ElidedLabel*>(widget))
        return std::nullopt;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString why = labelMisfit(label);
        if (why.isEmpty())
            return std::nullopt;
        return std::pair(label->text(), why);
    }
    std::optional<QString> why;
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // Every button of the program sizes itself to its text; a button drawn with only a symbol
        // needs only the room of the symbol.
        text = button->text();
        if (!text.isEmpty())
            why = tooSmall(button->sizeHint());
    } else if (const auto* menu = qobject_cast<const QComboBox*>(widget)) {
        // The menu is as wide as its longest option, so that choosing another one fits too.
        text = menu->currentText();
        why = tooSmall(menu->sizeHint());
    } else if (const auto* capsule = qobject_cast<const CapsuleLabel*>(widget)) {
        text = capsule->text();
        why = tooSmall(capsule->minimumSizeHint());
    } else if (const auto* heading = qobject_cast<const GradientText*>(widget)) {
        // A heading shrinks its text down to its smallest scale.
        text = heading->text();
        why = tooSmall(heading->minimumSizeHint());
    }
    if (!why)
        return std::nullopt;
    return std::pair(text, *why);
}

// The visible widgets the layout places, through its nested layouts.
QList<QWidget*> placedWidgets(const QLayout* layout, const QWidget* root)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget()) {
            if (widget->isVisibleTo(root) && !widget->size().isEmpty())
                widgets.append(widget);
        } else if (const QLayout* inner = item->layout()) {
            widgets += placedWidgets(inner, root);
        }
    }
    return widgets;
}

// Every text under the root that does not fit its widget, and every two widgets of one layout that
// overlap, one line each, naming the widget and its text.
QStringList misfits(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget != root && (widget->isWindow() || !widget->isVisibleTo(root)))
            continue;
        if (const auto misfit = textMisfit(widget))
            found.append(u"%1 “%2”: %3"_s.arg(describe(widget, root), misfit->first, misfit->second));
        if (!widget->layout())
            continue;
        const QList<QWidget*> placed = placedWidgets(widget->layout(), root);
        for (qsizetype a = 0; a < placed.size(); ++a) {
            for (qsizetype b = a + 1; b < placed.size(); ++b) {
                if (placed.at(a)->geometry().intersects(placed.at(b)->geometry()))
                    found.append(u"%1 overlaps %2"_s.arg(describe(placed.at(a), root), describe(placed.at(b), root)));
            }
        }
    }
    return found;
}

// Lets posted layout requests and resizes take effect.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

} // namespace

void TestTranslationFit::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestTranslationFit::cleanup()
{
    Translations::install({});
}

void TestTranslationFit::stretchedTextKeepsItsPlaceholders_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("words") << u"Scan Files"_s;
    QTest::newRow("placeholders") << u"Analyzing %1 of %2…"_s;
    QTest::newRow("plural") << u"Found %Ln audio files. Reading metadata…"_s;
    QTest::newRow("locale number") << u"%L1 of %L2 left"_s;
    QTest::newRow("placeholder inside a word") << u"Undo%1 (%n)"_s;
    QTest::newRow("line break and mnemonic") << u"&Open the folder\nin the file manager"_s;
    QTest::newRow("percent signs") << u"90 % or more, 100%"_s;
}

void TestTranslationFit::stretchedTextKeepsItsPlaceholders()
{
    QFETCH(QString, source);
    const QString text = stretched(source);
    static const QRegularExpression placeholder(u"%L?(n|[0-9]+)"_s);
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
            found.append(match.captured());
        return found;
    };
    const auto others = [](QString text) {
        text.remove(placeholder);
        text.removeIf([](QChar c) { return c.isLetter(); });
        return text;
    };
    const auto letters = [](QString text) {
        text.remove(placeholder);
        return text.count(QRegularExpression(u"\\p{L}"_s));
    };
    QCOMPARE(placeholders(text), placeholders(source));
    // Spaces, line breaks, punctuation and mnemonic marks stay where they are.
    QCOMPARE(others(text), others(source));
    QVERIFY2(letters(text) >= 1.4 * letters(source), qPrintable(text));
    QVERIFY(text != source);
}

void TestTranslationFit::misfitsAreFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");
    QTest::newRow("label, room") << u"label"_s << QSize(700, 40) << true;
    QTest::newRow("label, clipped") << u"label"_s << QSize(40, 40) << false;
    QTest::newRow("wrapping label, room") << u"wrapping"_s << QSize(120, 400) << true;
    QTest::newRow("wrapping label, too short") << u"wrapping"_s << QSize(120, 20) << false;
    QTest::newRow("button, room") << u"button"_s << QSize(700, 60) << true;
    QTest::newRow("button, clipped") << u"button"_s << QSize(40, 60) << false;
    QTest::newRow("elided label, clipped by design") << u"elided"_s << QSize(40, 40) << true;
    QTest::newRow("overlapping siblings") << u"overlap"_s << QSize(400, 60) << false;
}

void TestTranslationFit::misfitsAreFound()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    const QString text = u"Restructure the folders of the whole library now"_s;
    QWidget page;
    QWidget* widget = nullptr;
    if (kind == u"label"_s || kind == u"wrapping"_s) {
        auto* label = new QLabel(text, &page);
        label->setWordWrap(kind == u"wrapping"_s);
        widget = label;
    } else if (kind == u"button"_s) {
        widget = new QPushButton(text, &page);
    } else if (kind == u"elided"_s) {
        widget = new ElidedLabel(text, &page);
    } else {
        // Two buttons a layout placed side by side, then moved onto each other.
        auto* layout = new QHBoxLayout(&page);
        auto* left = new QPushButton(u"Left"_s);
        auto* right = new QPushButton(u"Right"_s);
        layout->addWidget(left);
        layout->addWidget(right);
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(misfits(&page).isEmpty());
        layout->setEnabled(false);
        right->move(left->geometry().center());
        const QStringList found = misfits(&page);
        QCOMPARE(found.isEmpty(), fits);
        QVERIFY2(found.join(u'\n').contains(u"overlaps"_s), qPrintable(found.join(u'\n')));
        return;
    }
    widget->setGeometry(QRect(QPoint(0, 0), size));
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QStringList found = misfits(&page);
    QVERIFY2(found.isEmpty() == fits, qPrintable(found.join(u'\n')));
    // A misfit names the widget and its text.
    if (!fits)
        QVERIFY(
            found.first().contains(text) && found.first().contains(QLatin1String(widget->metaObject()->className())));
}

void TestTranslationFit::qtOwnButtonsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << u"en"_s << u"Cancel"_s;
    QTest::newRow("German") << u"de"_s << u"Abbrechen"_s;
    QTest::newRow("Japanese") << u"ja"_s << u"キャンセル"_s;
    QTest::newRow("Polish") << u"pl"_s << u"Anuluj"_s;
}

void TestTranslationFit::qtOwnButtonsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QCOMPARE(Translations::install({ language }), language);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), cancel);
}

void TestTranslationFit::everyPageFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
    QTest::newRow(qPrintable(stretchedLanguage)) << stretchedLanguage;
}

void TestTranslationFit::everyPageFits()
{
    QFETCH(QString, language);
    if (language == u"ja"_s || language == u"zh_CN"_s) {
        // Without a font that has the glyphs, every text would be measured as boxes.
        QVERIFY2(
            !QFontDatabase::families(language == u"ja"_s ? QFontDatabase::Japanese : QFontDatabase::SimplifiedChinese)
                 .isEmpty(),
            "no font for the language's script");
    }
    std::unique_ptr<StretchedTexts> stretchedTexts;
    installLanguage(language, stretchedTexts);

    // Each misfit once, in the first state it shows in.
    QStringList found;
    QSet<QString> seen;
    const auto check = [&found, &seen, &language](QWidget* root, const QString& page) {
        settle();
        for (const QString& misfit : misfits(root)) {
            if (!seen.contains(misfit))
                found.append(u"%1, %2: %3"_s.arg(language, page, misfit));
            seen.insert(misfit);
        }
    };

    const auto dir = homeTree();
    QVERIFY(dir->isValid());
    const auto window = TessarinApp::createWindow();
    window->show();
    window->resize(ContentView::minimumWindowSize());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->size(), ContentView::minimumWindowSize());
    for (const auto& [name, feature] : ToolPages::tools()) {
        const QString page = QString::fromLatin1(name);
        const QString folder = QDir(dir->path()).filePath(page);
        ToolPages::fillTree(folder);
        ToolPages::Controls tool = ToolPages::open(window.get(), feature);
        QVERIFY(tool.page);
        check(window.get(), page);
        tool = ToolPages::openAt(window.get(), feature, folder);
        check(window.get(), page + u" with a folder"_s);
        click(tool.scan);
        QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
        check(window.get(), page + u" preview"_s);
        click(tool.confirm);
        QTRY_VERIFY_WITH_TIMEOUT(tool.banner->isVisible(), 20000);
        check(window.get(), page + u" result"_s);
    }

    HistoryWindow* history = window->showHistory();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    history->resize(history->minimumSize());
    check(history, u"history"_s);
    history->close();

    AboutDialog* about = window->showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    check(about, u"about"_s);
    about->close();

    // Qt Test shortens a long failure message: every misfit gets a line of its own.
    for (const QString& misfit : std::as_const(found))
        qWarning().noquote() << misfit;
    QVERIFY2(found.isEmpty(), qPrintable(found.value(0)));
}

QTEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
