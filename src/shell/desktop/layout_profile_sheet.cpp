/*
 * Builds the profile sheet's column: the logo, the heading, three line edits with leading icons
 * and an Update button, stacked vertically and centred between two stretches. One stylesheet on
 * the column styles the fields and picks out the button by its object name. The column's width is
 * set from outside through setWindowWidth, and clear only empties the fields.
 */
#include "layout_profile_sheet.h"

#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int logoSize = 160;
constexpr int fieldHeight = 48;

QLabel* logoLabel(QWidget* parent)
{
    auto* logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("sheetLogo"));
    const QPixmap picture(QStringLiteral(":/assets/images/logo1.png"));
    if (!picture.isNull())
        logo->setPixmap(picture.scaled(logoSize, logoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    return logo;
}

} // namespace

LayoutProfileSheet::LayoutProfileSheet(QWidget* parent)
    : QWidget(parent)
    , m_column(new QWidget(this))
{
    m_column->setObjectName(QStringLiteral("profileColumn"));
    // %1 is the outline colour, %2 the brand colour used for both the focus border and the button
    // background, %3 and %4 the field and button radii, %5 the text colour, and %6 and %7 the
    // hover and pressed shades. Each arg call fills the lowest placeholders still left, the first
    // one filling %1 and %2.
    m_column->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: %3px; padding: 0 8px;"
                       " background: white; color: %5; font-size: 15px; }"
                       "QLineEdit:focus { border: 2px solid %2; }"
                       "#updateButton { color: white; background: %2; border: none; border-radius: %4px;"
                       " font-size: 16px; font-weight: bold; }"
                       "#updateButton:hover { background: %6; }"
                       "#updateButton:pressed { background: %7; }")
            .arg(theme::outline().name(), theme::brandName())
            .arg(theme::radius::field)
            .arg(theme::radius::formButton)
            .arg(theme::text().name(QColor::HexArgb), theme::brandHover().name(),
                 theme::brandPressed().name()));

    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 40, 0, 40);
    column->setSpacing(20);
    column->addWidget(logoLabel(m_column));

    m_heading =
        Labels::make(QStringLiteral("CREATE ACCOUNT"), theme::font(20, QFont::Bold), theme::grey(), m_column);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignCenter);
    column->addWidget(m_heading);
    column->addSpacing(10);

    m_name = addField(QStringLiteral("Name"), QStringLiteral("person"));
    m_email = addField(QStringLiteral("Email"), QStringLiteral("email"));
    m_phone = addField(QStringLiteral("Phone Number"), QStringLiteral("phone"));
    column->addSpacing(10);

    m_update = new QPushButton(QStringLiteral("Update"), m_column);
    m_update->setObjectName(QStringLiteral("updateButton"));
    m_update->setFixedHeight(fieldHeight);
    m_update->setCursor(Qt::PointingHandCursor);
    // The click is only passed on as updateClicked; the fields are not read here.
    connect(m_update, &QPushButton::clicked, this, &LayoutProfileSheet::updateClicked);
    column->addWidget(m_update);
    // The stretch keeps the content at the top when the sheet is taller than it.
    column->addStretch(1);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    outer->addWidget(m_column);
    outer->addStretch(1);
}

QLineEdit* LayoutProfileSheet::addField(const QString& hint, const QString& iconName)
{
    auto* field = new QLineEdit(m_column);
    field->setPlaceholderText(hint);
    field->setFixedHeight(fieldHeight);
    field->addAction(Icons::icon(iconName, 22, theme::profileFieldIcon()), QLineEdit::LeadingPosition);
    // This needs the column's layout to exist, so addField may run only after the constructor has
    // set the QVBoxLayout on m_column; the fields appear in the order they are added.
    m_column->layout()->addWidget(field);
    return field;
}

void LayoutProfileSheet::setWindowWidth(int width)
{
    // Example: a 1000-wide window gives a column 400 wide; the floor of 1 stops a very narrow
    // window from giving a width of 0.
    m_column->setFixedWidth(std::max(1, int(std::lround(width * columnFraction))));
}

void LayoutProfileSheet::clear()
{
    m_name->clear();
    m_email->clear();
    m_phone->clear();
}
