#include "ui/create_controls.h"

#include "ui/caption_fit.h"
#include "ui/frmzol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>

namespace zol {

namespace {

// The window's texts, translated in the window's own context.
struct WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(frmZOL)
};

template <typename Widget>
Widget *place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                        height / kTwipsPerPixel);
    return widget;
}

// Colours as the window's description gives them: &H00BBGGRR&.
QColor bgr(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The text colour that goes with a back colour in the same palette.
QPalette::ColorRole textRoleOn(QPalette::ColorRole backRole)
{
    switch (backRole) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

// A fixed back colour always comes with a fixed text colour: on a dark desktop
// palette the text colour of the palette would not read on it.
void setColours(QWidget *widget, quint32 back, quint32 text, QPalette::ColorRole backRole = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(backRole, bgr(back));
    palette.setColor(textRoleOn(backRole), bgr(text));
    widget->setPalette(palette);
    if (backRole == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QFont sansFont(double points, bool bold)
{
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setBoldSans(QWidget *widget, double points)
{
    widget->setFont(sansFont(points, true));
}

void setBorder(QLabel *label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
}

constexpr quint32 kLightGrey = 0x00C0C0C0;
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kDarkBlue = 0x00400000;
constexpr quint32 kYellow = 0x0000FFFF;
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kBlack = 0x00000000;

constexpr int kClientWidth = 9105;
constexpr int kClientHeight = 5445;

// The icon theme's, where the program is installed; else the program's own.
QIcon programIcon()
{
    QIcon own;
    own.addFile(QStringLiteral(":/icons/zol-16.xpm"), QSize(16, 16));
    own.addFile(QStringLiteral(":/icons/zol-32.xpm"), QSize(32, 32));
    return QIcon::fromTheme(QStringLiteral("zol"), own);
}

// What a screen reader announces for each control. Without a name of its own
// a control is announced by the title of the frame that holds it.
void nameForScreenReaders(const Controls &c)
{
    c.Label1->setBuddy(c.txtLongFName);
    c.Label2->setBuddy(c.lblFName);
    c.Label5->setBuddy(c.lblFCount);
    c.Label6->setBuddy(c.txtDigits);
    c.VSC->setAccessibleName(c.Label6->text());
    const std::pair<QWidget *, const char *> names[] = {
        {c.Drive1, QT_TRANSLATE_NOOP("frmZOL", "Drive")},
        {c.Dir1, QT_TRANSLATE_NOOP("frmZOL", "Folders")},
        {c.File1, QT_TRANSLATE_NOOP("frmZOL", "Files")},
        {c.txtChange, QT_TRANSLATE_NOOP("frmZOL", "Prefix")},
        {c.txtFName, QT_TRANSLATE_NOOP("frmZOL", "New name")},
        {c.txtText, QT_TRANSLATE_NOOP("frmZOL", "Content")},
        {c.lblWarn, QT_TRANSLATE_NOOP("frmZOL", "Warning")},
        {c.cmdStop, QT_TRANSLATE_NOOP("frmZOL", "Stop")}};
    for (const auto &[control, name] : names)
        control->setAccessibleName(WindowTexts::tr(name));
    for (QWidget *control : {static_cast<QWidget *>(c.chkSys), static_cast<QWidget *>(c.chkExt)})
        control->setAccessibleDescription(control->toolTip());
}

} // namespace

void setUpWindow(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("frmZOL"));
    window->setWindowTitle(WindowTexts::tr("ZOL"));
    window->setWindowIcon(programIcon());
    window->setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
}

void createControls(QWidget *window, Controls &c)
{
    // The layout is measured for a small, narrow sans-serif face; the
    // desktop's usual size would cut the captions. Qt narrows a face that has
    // no semi-condensed form itself.
    QFont windowFont = sansFont(8.25, false);
    windowFont.setStretch(QFont::SemiCondensed);
    window->setFont(windowFont);
    c.chkSys = place(new QCheckBox(WindowTexts::tr("Show S&HR"), window), "chkSys", 3420, 120, 1140, 225);
    c.chkSys->setToolTip(WindowTexts::tr("Show system, hidden, read-only files"));

    c.txtText = place(new MemoBox(window), "txtText", 4740, 4380, 4335, 1035);
    c.txtText->setReadOnly(true);
    setColours(c.txtText, kLightGrey, kBlack, QPalette::Base);

    c.Frame3 = place(new QGroupBox(window), "Frame3", 4740, 0, 4335, 675);
    c.cmdDelete = place(new QPushButton(WindowTexts::tr("&Delete"), c.Frame3), "cmdDelete", 900, 180, 750, 360);
    c.cmdWindow = place(new QPushButton(WindowTexts::tr("&Window"), c.Frame3), "cmdWindow", 1860, 180, 750, 360);
    c.cmdStop = place(new QPushButton(WindowTexts::tr("Sto&p"), c.Frame3), "cmdStop", 1320, 300, 900, 360);
    c.cmdStop->hide();
    c.cmdRefresh = place(new QPushButton(WindowTexts::tr("Re&fresh"), c.Frame3), "cmdRefresh", 120, 180, 750, 360);
    c.cmdQuit = place(new QPushButton(WindowTexts::tr("E&xit"), c.Frame3), "cmdQuit", 3420, 180, 750, 360);
    c.cmdAbout = place(new QPushButton(WindowTexts::tr("Ab&out"), c.Frame3), "cmdAbout", 2640, 180, 750, 360);

    c.Frame2 = place(new QGroupBox(WindowTexts::tr("Single Rename"), window), "Frame2", 4740, 1920, 4335, 2415);
    c.chkConfirm = place(new QCheckBox(WindowTexts::tr("Conf&irm"), c.Frame2), "chkConfirm", 180, 300, 855, 195);
    c.chkConfirm->setChecked(true);
    c.chkExt = place(new QCheckBox(WindowTexts::tr("Chek &Extension"), c.Frame2), "chkExt", 2760, 300, 1440, 225);
    c.chkExt->setChecked(true);
    c.chkExt->setToolTip(WindowTexts::tr("Keep old ext. to renamed files"));
    c.chkTxt = place(new QCheckBox(WindowTexts::tr("&View Content"), c.Frame2), "chkTxt", 1260, 300, 1320, 195);
    c.txtLongFName = place(new MemoBox(c.Frame2), "txtLongFName", 120, 1320, 3100, 555);
    c.txtLongFName->setReadOnly(true);
    setColours(c.txtLongFName, kLightGrey, kDarkBlue, QPalette::Base);
    c.txtFName = place(new MemoBox(c.Frame2), "txtFName", 120, 660, 3100, 600);
    setColours(c.txtFName, kWhite, kBlack, QPalette::Base);
    setBoldSans(c.txtFName, 9.75);
    c.cmdRename = place(new QPushButton(WindowTexts::tr("Re&name"), c.Frame2), "cmdRename", 3300, 660, 900, 360);
    c.Label2 = place(new QLabel(WindowTexts::tr("Old name"), c.Frame2), "Label2", 3300, 1980, 795, 255);
    c.Label1 = place(new QLabel(WindowTexts::tr("New full name"), c.Frame2), "Label1", 3300, 1380, 795, 495);
    c.Label1->setWordWrap(true);
    c.lblWarn = place(new WarningLabel(WindowTexts::tr("WARN"), c.Frame2), "lblWarn", 3300, 1020, 900, 300);
    setBorder(c.lblWarn);
    c.lblWarn->setAlignment(Qt::AlignCenter);
    setColours(c.lblWarn, kYellow, kRed);
    setBoldSans(c.lblWarn, 9.75);
    c.lblFName = place(new QLabel(c.Frame2), "lblFName", 120, 1920, 3105, 360);
    // A label whose size may change lays itself out anew for every caption,
    // and a batch gives it one for every file.
    c.lblFName->setFixedSize(c.lblFName->size());
    setBorder(c.lblFName);
    setColours(c.lblFName, kLightGrey, kBlack);

    c.Frame1 = place(new QGroupBox(WindowTexts::tr("Multiple Rename"), window), "Frame1", 4740, 720, 4335, 1155);
    c.VSC = place(new QScrollBar(Qt::Vertical, c.Frame1), "VSC", 3930, 300, 255, 300);
    c.VSC->setRange(1, 9);
    c.VSC->setValue(5);
    c.VSC->setSingleStep(1);
    c.VSC->setPageStep(1);
    c.optSub = place(new QRadioButton(WindowTexts::tr("S&ubtract"), c.Frame1), "optSub", 120, 300, 945, 300);
    setColours(c.optSub, kLightGrey, kBlack);
    c.optAdd = place(new QRadioButton(WindowTexts::tr("&Add"), c.Frame1), "optAdd", 1260, 300, 600, 300);
    setColours(c.optAdd, kLightGrey, kBlack);
    c.optChange = place(new QRadioButton(WindowTexts::tr("&Change"), c.Frame1), "optChange", 2040, 300, 885, 300);
    setColours(c.optChange, kLightGrey, kBlack);
    c.optChange->setChecked(true);
    c.cmdGoChange = place(new QPushButton(WindowTexts::tr("&Go!"), c.Frame1), "cmdGoChange", 3300, 660, 900, 360);
    c.txtChange = place(new TextBox(c.Frame1), "txtChange", 120, 660, 3100, 360);
    setBoldSans(c.txtChange, 9.75);
    c.txtDigits = place(new TextBox(c.Frame1), "txtDigits", 3540, 300, 375, 300);
    c.txtDigits->setText(QStringLiteral("5"));
    setBoldSans(c.txtDigits, 8.25);
    c.Label6 = place(new QLabel(WindowTexts::tr("Digits:"), c.Frame1), "Label6", 3060, 345, 420, 240);
    c.Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    c.File1 = place(new FileList(window), "File1", 2010, 420, 2700, 4965);
    setColours(c.File1, kLightGrey, kBlack, QPalette::Base);
    c.Drive1 = place(new DriveList(window), "Drive1", 0, 60, 2000, 315);
    setColours(c.Drive1, kLightGrey, kBlack, QPalette::Base);
    setColours(c.Drive1, kLightGrey, kBlack, QPalette::Button);
    c.Dir1 = place(new DirList(window), "Dir1", 0, 420, 1995, 4815);
    setColours(c.Dir1, kLightGrey, kBlack, QPalette::Base);
    c.lblFCount = place(new QLabel(window), "lblFCount", 2520, 60, 750, 300);
    setBorder(c.lblFCount);
    c.lblFCount->setAlignment(Qt::AlignCenter);
    setColours(c.lblFCount, kLightGrey, kBlack);
    setBoldSans(c.lblFCount, 8.25);
    c.Label5 = place(new QLabel(WindowTexts::tr("Files:"), window), "Label5", 2100, 120, 420, 300);

    c.display = new DisplayDelay(window);
    c.File1->setDisplayDelay(c.display);
    for (MemoBox *box : {c.txtFName, c.txtLongFName, c.txtText})
        box->setDisplayDelay(c.display);

    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!captionOf(control).isEmpty())
            shrinkFontToFitCaption(control);
    }
    nameForScreenReaders(c);

    // Tab order: every control that takes the focus, in the order of its tab
    // index. Labels, frames and the hidden Stop button never take it.
    const QList<QWidget *> tabOrder = {
        c.Drive1, c.Dir1, c.chkSys, c.File1, c.cmdRefresh, c.cmdDelete, c.cmdStop, c.cmdWindow,
        c.cmdAbout, c.cmdQuit, c.optSub, c.optAdd, c.optChange, c.txtDigits, c.VSC, c.txtChange,
        c.cmdGoChange, c.chkConfirm, c.chkTxt, c.chkExt, c.txtFName, c.cmdRename, c.txtLongFName,
        c.txtText};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
    // Tab enters the option group at its selected button; the arrow keys move
    // within the group.
    for (QRadioButton *option : {c.optSub, c.optAdd, c.optChange}) {
        const auto followSelection = [option](bool selected) {
            option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
        };
        QObject::connect(option, &QRadioButton::toggled, option, followSelection);
        followSelection(option->isChecked());
    }
    // The scroll bar's arrows and the boxes take the focus from the keyboard only
    // as the other controls do.
    c.VSC->setFocusPolicy(Qt::StrongFocus);
    // Tab moves on from the multi-line boxes instead of typing a tab.
    for (MemoBox *box : {c.txtFName, c.txtLongFName, c.txtText})
        box->setTabChangesFocus(true);
    // The read-only boxes take the focus so their text can be selected and copied.
    for (MemoBox *box : {c.txtLongFName, c.txtText})
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

} // namespace zol
