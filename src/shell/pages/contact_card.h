#pragma once

#include <QWidget>

class QToolButton;

// The service's contact details as both help pages show them: postal address, e-mail, telephone,
// the three social pages and the two inquiry links. Every link is built from the build's support
// settings and opened outside the client through the link opener; the address opens nothing.
class ContactCard : public QWidget {
    Q_OBJECT
public:
    explicit ContactCard(QWidget* parent = nullptr);

    // The links, as the link opener receives them.
    static QString mailLink();
    static QString telephoneLink();
    static QString whatsAppLink();
    static QString facebookLink();
    static QString youTubeLink();
    static QString instagramLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildLine(const QString& objectName, const QString& icon, const QString& text,
                       const QString& link);
    QWidget* buildFollowRow();
    QWidget* buildInquiryRow();
    QToolButton* pictureButton(const QString& objectName, const QIcon& picture, const QSize& size,
                               const QString& link, QWidget* parent);

    QObject* m_pressed = nullptr;
};
