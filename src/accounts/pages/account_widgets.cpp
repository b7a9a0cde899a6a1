#include "account_widgets.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int buttonHeight = 48;
constexpr int logoHeight = 80;
constexpr int googleIconSize = 24;

} // namespace

QPushButton* AccountWidgets::formButton(const QString& label, const QString& name, int radius,
                                        QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(buttonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold;"
                                         " border: none; border-radius: %2px; }"
                                         "QPushButton:pressed { background: %3; }")
                              .arg(brand().name())
                              .arg(radius)
                              .arg(brand().darker(125).name()));
    return button;
}

QPushButton* AccountWidgets::googleButton(const QString& label, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(buttonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QPixmap google(QStringLiteral(":/assets/images/google.png"));
    if (!google.isNull()) {
        button->setIcon(QIcon(google));
        button->setIconSize({googleIconSize, googleIconSize});
    }
    button->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: 1px solid "
                                         "#bdbdbd; border-radius: 3px; }"
                                         "QPushButton:pressed { background: #eeeeee; }"));
    return button;
}

QLabel* AccountWidgets::logo(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setAlignment(Qt::AlignCenter);
    const QPixmap picture(QStringLiteral(":/assets/images/logo2.png"));
    if (!picture.isNull())
        label->setPixmap(picture.scaledToHeight(logoHeight, Qt::SmoothTransformation));
    return label;
}

QLabel* AccountWidgets::heading(const QString& text, int pixelSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("heading"));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString AccountWidgets::linkText(const QString& lead, const QString& linkPart, const QColor& color)
{
    return QStringLiteral("<span style=\"color:#616161\">%1</span><span style=\"color:%2\">%3</span>")
        .arg(lead.toHtmlEscaped(), color.name(), linkPart.toHtmlEscaped());
}

void AccountWidgets::scrollingForm(QWidget* page, QWidget* form)
{
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}
