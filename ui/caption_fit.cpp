#include "ui/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <optional>

namespace zol {

namespace {

// Captions are never drawn below this size: smaller is not read with ease.
constexpr double kSmallestCaptionPoints = 7.0;
constexpr double kCaptionPointsStep = 0.25;

// A caption as it is drawn: "&" marks the access key, "&&" draws one "&".
QString drawnText(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

} // namespace

QString captionOf(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

namespace {

// The size control needs to draw its caption whole at font, as its style
// lays it out: the text, and the indicator and its spacing or the button's
// margins and frame.
QSize captionSize(const QWidget *control, const QFont &font)
{
    const QStyle *style = control->style();
    const auto metric = [&](QStyle::PixelMetric which) { return style->pixelMetric(which, nullptr, control); };
    const auto *label = qobject_cast<const QLabel *>(control);
    const QRect room = label ? label->contentsRect() : control->rect();
    const int wrap = label && label->wordWrap() ? Qt::TextWordWrap : 0;
    const QSize text =
        QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 0), wrap, drawnText(captionOf(control))).size();
    if (label)
        return text + label->size() - room.size();
    if (qobject_cast<const QCheckBox *>(control))
        return text + QSize(metric(QStyle::PM_IndicatorWidth) + metric(QStyle::PM_CheckBoxLabelSpacing), 0);
    if (qobject_cast<const QRadioButton *>(control))
        return text + QSize(metric(QStyle::PM_ExclusiveIndicatorWidth) + metric(QStyle::PM_RadioButtonLabelSpacing), 0);
    if (qobject_cast<const QPushButton *>(control)) {
        const int margins = metric(QStyle::PM_ButtonMargin) + 2 * metric(QStyle::PM_DefaultFrameWidth);
        return text + QSize(margins, margins);
    }
    return text;
}

bool captionFits(const QWidget *control, const QFont &font)
{
    const QSize needed = captionSize(control, font);
    return needed.width() <= control->width() && needed.height() <= control->height();
}

// The stretches of the narrower faces the font's family really has, widest
// first. A stretch the family has no face for is drawn with its normal face
// squeezed, which reads worse than a face made narrow.
QList<int> narrowerFaces(const QFont &font)
{
    const QFontInfo normal(font);
    const QStringList faces = QFontDatabase::styles(normal.family());
    QString lastFace = normal.styleName();
    QList<int> stretches;
    for (int stretch : {QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed, QFont::UltraCondensed}) {
        QFont narrower = font;
        narrower.setStretch(stretch);
        const QString face = QFontInfo(narrower).styleName();
        if (face == lastFace || !faces.contains(face))
            continue;
        stretches.append(stretch);
        lastFace = face;
    }
    return stretches;
}

// The largest font, from the control's own size down to
// kSmallestCaptionPoints and at each size in the stretches in their order, in
// which the control's caption fits.
std::optional<QFont> largestFittingFont(const QWidget *control, const QList<int> &stretches)
{
    QFont font = control->font();
    for (double points = font.pointSizeF(); points >= kSmallestCaptionPoints; points -= kCaptionPointsStep) {
        for (int stretch : stretches) {
            font.setPointSizeF(points);
            font.setStretch(stretch);
            if (captionFits(control, font))
                return font;
        }
    }
    return std::nullopt;
}

} // namespace

void shrinkFontToFitCaption(QWidget *control)
{
    const QFont own = control->font();
    if (captionFits(control, own))
        return;
    std::optional<QFont> font = largestFittingFont(control, QList<int>{own.stretch()} + narrowerFaces(own));
    // Where no face of the family fits, as "Digits:" in DejaVu Sans without its
    // condensed faces, squeezed glyphs still read better than a cut caption.
    if (!font)
        font = largestFittingFont(control, {QFont::SemiCondensed});
    QFont smallest = own;
    smallest.setPointSizeF(kSmallestCaptionPoints);
    smallest.setStretch(QFont::SemiCondensed);
    control->setFont(font.value_or(smallest));
}

} // namespace zol
