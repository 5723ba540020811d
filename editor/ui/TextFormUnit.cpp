/*
 * Edits the font, style, alignment and lines of a text item in a modal window. Execute loads the
 * controls from the item and returns the modal result; the item stays untouched until the caller
 * passes one to ApplyTo, which reads the controls back. Changes of face, size, bold or italic all
 * end in UpdateMemoFont, which restyles the whole memo from the current controls. The Filling flag
 * marks memo changes that the form makes itself, so that MemoTextChange does not trim them as if
 * they had been typed.
 */
#include "editor/ui/TextFormUnit.h"

#include "document/ItemText.h"
#include "editor/PropertyTables.h"
#include "foundation/DataLists.h"
#include "foundation/Fonts.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

constexpr int FormHint = 12000;
constexpr int FontHint = 12070;
constexpr int SizeHint = 12080;
constexpr int MemoHint = 12090;
/// Said over anything but the boxes and the memo: the stage shows the font's own face.
constexpr int BitmapFontHint = 12120;
constexpr int LargestSize = 200;
// Stands in when the size box is empty or its text does not parse as a number.
constexpr int SizeWithoutNumber = 18;

QComboBox* NewBox(QWidget* parent, const char* name, QRect place)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    QFont font = InterfaceFont();
    box->setFont(font);
    QPalette palette = box->palette();
    // A fixed-choice box takes its colours from the Button roles and an editable one from Base and
    // Text. The size box changes from the first kind to the second, so both are set.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    box->setPalette(palette);
    return box;
}

QPlainTextEdit* NewMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName("MemoText");
    memo->setGeometry(25, 49, 392, 211);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap); // A line of the memo is a line of the text.
    SetFieldColors(memo);
    return memo;
}

int NumberOr(const QString& text, int fallback)
{
    return ParseInteger(text).value_or(fallback);
}

Qt::Alignment ToQtAlignment(int alignment)
{
    return alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

TTextForm::TTextForm(QWidget* parent)
    : TStdTavikForm("TextForm", parent), CBoxFont(NewBox(this, "CBoxFont", {9, 5, 124, 21})),
      CBoxSize(NewBox(this, "CBoxSize", {133, 5, 42, 21})), Image_FontNameSize(new QLabel(this)),
      BtnBold(AddStyleButton("BtnBold", "Bold", {191, 2, 26, 26}, 12020)),
      BtnItalic(AddStyleButton("BtnItalic", "Italic", {220, 2, 26, 26}, 12030)),
      BtnAlignLeft(AddStyleButton("BtnAlignLeft", "AlignLeft", {257, 2, 26, 26}, 12040)),
      BtnAlignCenter(AddStyleButton("BtnAlignCenter", "AlignCenter", {283, 2, 25, 26}, 12050)),
      BtnAlignRight(AddStyleButton("BtnAlignRight", "AlignRight", {308, 2, 25, 26}, 12060)), MemoText(NewMemo(this))
{
    setWindowTitle("Text Window");
    setFixedSize(471, 322);
    HelpContext = FormHint;
    StdLabelTitle->hide();
    BtnCancel->HelpContext = 12100;
    BtnOk->HelpContext = 12110;

    Image_FontNameSize->setObjectName("Image_FontNameSize");
    Image_FontNameSize->setGeometry(6, 2, 171, 27);
    Image_FontNameSize->setPixmap(QPixmap::fromImage(LoadStdBitmap("Text\\FontNameSize")));
    // The picture covers the area of both boxes and has to lie beneath them.
    Image_FontNameSize->lower();

    for (TBmpButton* button : {BtnBold, BtnItalic})
        button->ClickBackUp = true;
    connect(BtnBold, &TBmpButton::OnMouseDown, this, &TTextForm::UpdateMemoFont);
    connect(BtnItalic, &TBmpButton::OnMouseDown, this, &TTextForm::UpdateMemoFont);
    // Bold and italic switch independently, but the three alignments exclude each other:
    // SetMemoAlignment presses the chosen button and releases the other two.
    for (const auto& [button, alignment] : {std::pair(BtnAlignLeft, taLeftJustify), std::pair(BtnAlignCenter, taCenter),
                                            std::pair(BtnAlignRight, taRightJustify)})
        connect(button, &TBmpButton::OnClick, this, [this, alignment] { SetMemoAlignment(alignment); });

    ControlOnHint(MemoText, MemoHint);
    ControlOnHint(CBoxFont, FontHint);
    ControlOnHint(CBoxSize, SizeHint);
    // This signal is used because it tells where text was added and how much, which MemoTextChange
    // needs to cut the new text and not the old.
    connect(MemoText->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { MemoTextChange(position, added); });

    // An entry's index in the box is its index in FontList. UpdateMemoFont and ApplyTo rely on
    // that, so the box must not be sorted or given other entries.
    for (const TFontNames& font : FontList)
        CBoxFont->addItem(font.DisplayName);
    CBoxSize->addItems(NumberTexts(FontSizeTable));
    // The handlers are connected after the lists are filled, as the first entry added to an empty
    // box already changes its current index.
    connect(CBoxFont, &QComboBox::currentIndexChanged, this, &TTextForm::CBoxFontChange);
    connect(CBoxSize, &QComboBox::currentTextChanged, this, &TTextForm::CBoxSizeChange);
    CBoxSize->setInsertPolicy(QComboBox::NoInsert);
    FormCreate();
}

TBmpButton* TTextForm::AddStyleButton(const char* name, const QString& faces, QRect place, int helpContext)
{
    auto* button = new TBmpButton(this);
    button->setObjectName(name);
    button->SetFaces("\\StdWin\\Text\\" + faces);
    button->setGeometry(place);
    button->HelpContext = helpContext;
    button->SetStayDown(true);
    connect(button, &TBmpButton::OnHint, this, [this, button] { BmpButtonHint(button); });
    return button;
}

int TTextForm::Execute(const TItemText& text)
{
    BtnBold->SetPressed(text.Font.Style & fsBold);
    BtnItalic->SetPressed(text.Font.Style & fsItalic);
    SetMemoAlignment(text.TextAlign);

    // A face that is not in the list falls to the first entry, and ApplyTo then writes that
    // entry's font name.
    int font = 0;
    for (int index = 0; index < CBoxFont->count(); ++index) {
        if (CBoxFont->itemText(index).compare(text.Font.DisplayName, Qt::CaseInsensitive) == 0) {
            font = index;
            break;
        }
    }
    {
        const QSignalBlocker quiet(CBoxFont); // The change is applied once, below, whether the entry moved or not.
        CBoxFont->setCurrentIndex(font);
    }
    // This must come before the size is set: it makes the size box editable, and setEditText does
    // nothing on a box that is not.
    CBoxFontChange();
    CBoxSize->setEditText(QString::number(text.Font.Size));
    // Needed although setting the size may have done it already: when the size text is the same as
    // before, no change is signalled.
    UpdateMemoFont();

    // Existing lines are loaded whole, even beyond the length and line limits. MemoTextChange
    // still runs for them, but just to dim or undim the OK button.
    Filling = true;
    MemoText->setPlainText(text.Lines.join('\n'));
    Filling = false;
    MemoText->moveCursor(QTextCursor::End);
    BtnOk->SetDimmed(MemoLines().isEmpty());
    return ShowModal();
}

void TTextForm::ApplyTo(TItemText& text) const
{
    // Without a valid choice the item keeps the font name it has.
    if (const int font = CBoxFont->currentIndex(); font >= 0 && font < static_cast<int>(FontList.size()))
        text.SetFontName(FontList[font].FontName);
    text.SetSize(ChosenSize());
    // Starting from the item's own style keeps any bits other than bold and italic.
    int style = text.Font.Style;
    style = BtnBold->Pressed() ? style | fsBold : style & ~fsBold;
    text.SetTextStyle(style);
    style = BtnItalic->Pressed() ? style | fsItalic : style & ~fsItalic;
    text.SetTextStyle(style);
    text.TextAlign = static_cast<TAlignment>(ChosenAlignment());
    text.Lines = MemoLines();
}

QStringList TTextForm::MemoLines() const
{
    // Splitting gives an empty last entry for a final line break, and one such entry is dropped:
    // "a\nb\n" gives a and b, while "a\n\n" gives a and an empty line. An empty memo gives no
    // lines at all, which is what dims the OK button.
    QStringList lines = MemoText->toPlainText().split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int TTextForm::ChosenSize() const
{
    const QString text = CBoxSize->currentText();
    // "350" gives 200, "24" gives 24 and an empty box gives 18.
    return text.isEmpty() ? SizeWithoutNumber : std::min(NumberOr(text, SizeWithoutNumber), LargestSize);
}

int TTextForm::ChosenAlignment() const
{
    // With no button pressed the text is aligned left. The tests run in order, so a later pressed
    // button would win over an earlier one.
    int alignment = taLeftJustify;
    if (BtnAlignLeft->Pressed())
        alignment = taLeftJustify;
    if (BtnAlignCenter->Pressed())
        alignment = taCenter;
    if (BtnAlignRight->Pressed())
        alignment = taRightJustify;
    return alignment;
}

void TTextForm::SetMemoAlignment(int alignment)
{
    BtnAlignLeft->SetPressed(alignment == taLeftJustify);
    BtnAlignCenter->SetPressed(alignment == taCenter);
    BtnAlignRight->SetPressed(alignment == taRightJustify);
    // The existing option is changed and put back, so that its other settings, such as the wrap
    // mode, stay. As the document's default it holds for lines typed later too.
    QTextOption option = MemoText->document()->defaultTextOption();
    option.setAlignment(ToQtAlignment(alignment));
    MemoText->document()->setDefaultTextOption(option);
}

void TTextForm::UpdateMemoFont()
{
    const int font = CBoxFont->currentIndex();
    QFont memoFont(InstalledFace(font >= 0 && font < static_cast<int>(FontList.size()) ? FontList[font].FontName
                                                                                       : QString("Times New Roman")));
    // The size is given in pixels, so Qt makes no point conversion of its own.
    memoFont.setPixelSize(PointsToPixels(ChosenSize()));
    memoFont.setBold(BtnBold->Pressed());
    memoFont.setItalic(BtnItalic->Pressed());
    MemoText->setFont(memoFont);
}

void TTextForm::MemoTextChange(int position, int added)
{
    // The removals below signal a change and call this method again. The flag makes those inner
    // calls skip the trimming, which would otherwise recurse.
    if (!Filling) {
        Filling = true; // What is removed here changes the memo too.
        QTextDocument& document = *MemoText->document();
        // What goes beyond the longest text is refused, as if it had never been typed.
        if (const int excess = document.characterCount() - 1 - Settings::TextMaxLength; excess > 0 && added > 0) {
            // characterCount includes the final paragraph mark, hence the 1 taken off above. If
            // the limit were 100 and 5 characters pasted at 10 made the text 103 long, the excess
            // is 3, the end is 15, and 12 to 15 goes: the tail of the paste.
            QTextCursor cursor(&document);
            const int end = position + added;
            // Never reaches back before the change, so text that stood ahead of it is kept.
            cursor.setPosition(std::max(position, end - excess));
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        // The first line beyond the limit goes, and so on until none is left beyond it.
        while (Settings::TextMaxLines > 0 && document.blockCount() > Settings::TextMaxLines) {
            // Blocks count from 0, so the block numbered with the limit is the first one too many.
            // A limit of zero or less means no limit on lines.
            const QTextBlock extra = document.findBlockByNumber(Settings::TextMaxLines);
            QTextCursor cursor(&document);
            // The cut takes the break before the line and leaves the line's own, or an empty line
            // would remain. For "a\nb\nc\nd" with a limit of 3, the last block starts at 6 with
            // length 2, and 5 to 7 is removed.
            cursor.setPosition(extra.position() - 1);
            cursor.setPosition(extra.position() + extra.length() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        Filling = false;
    }
    BtnOk->SetDimmed(MemoLines().isEmpty());
}

void TTextForm::CBoxFontChange()
{
    UpdateMemoFont();
    // The box becomes editable on the first call and stays so. Its line edit, whose keys
    // eventFilter checks, exists from then on.
    if (!CBoxSize->isEditable()) {
        const QString size = CBoxSize->currentText();
        CBoxSize->setEditable(true);
        CBoxSize->setEditText(size);
    }
    BitmapFontAlert(CBoxFont);
}

void TTextForm::CBoxSizeChange()
{
    if (const QString text = CBoxSize->currentText(); !text.isEmpty() && NumberOr(text, 0) > LargestSize) {
        // The corrected text would signal another change and enter this method again. Typing "250"
        // leaves "200", and UpdateMemoFont below then sees the corrected size.
        const QSignalBlocker quiet(CBoxSize);
        CBoxSize->setEditText(QString::number(LargestSize));
    }
    UpdateMemoFont();
    BitmapFontAlert(CBoxSize);
}

void TTextForm::BitmapFontAlert(const QWidget* sender)
{
    const bool named = sender == CBoxFont || sender == CBoxSize || sender == MemoText;
    ShowHintText(InfoBar, named ? sender->property("HelpContext").toInt() : BitmapFontHint);
}

bool TTextForm::FormKeyDown(const QKeyEvent&)
{
    return false;
}

bool TTextForm::eventFilter(QObject* watched, QEvent* event)
{
    // The frame watches every control of the dialog while it is shown; so does this.
    if (event->type() == QEvent::FocusIn && (watched == CBoxFont || watched == CBoxSize))
        BitmapFontAlert(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::KeyPress && watched == CBoxSize->lineEdit()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Digits and backspace pass, as do Escape and keys without text such as the arrows. A
        // letter is swallowed by returning true, so it never reaches the line edit.
        const QString typed = key.text();
        const bool digit = typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9';
        if (key.key() != Qt::Key_Escape && !typed.isEmpty() && !digit && typed != "\b")
            return true;
    }
    return TStdTavikForm::eventFilter(watched, event);
}

void TTextForm::showEvent(QShowEvent* event)
{
    TStdTavikForm::showEvent(event);
    // Typing can start at once, at the end of the text, where Execute left the cursor.
    MemoText->setFocus();
}
