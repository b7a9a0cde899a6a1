#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The content of the layout's profile sheet: the logo, the heading, three empty fields (name, e-mail,
// phone number) and "Update". No request serves a profile update, so "Update" only asks to close the
// sheet; the typed text is never read or sent.
class LayoutProfileSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal columnFraction = 0.4;

    explicit LayoutProfileSheet(QWidget* parent = nullptr);

    // The column is columnFraction of the window wide, centred in the sheet.
    void setWindowWidth(int width);
    // Empties the three fields; the sheet does so each time it opens.
    void clear();

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* emailField() const { return m_email; }
    QLineEdit* phoneField() const { return m_phone; }
    QPushButton* updateButton() const { return m_update; }
    QLabel* heading() const { return m_heading; }
    QWidget* column() const { return m_column; }

signals:
    void updateClicked();

private:
    QLineEdit* addField(const QString& hint, const QString& iconName);

    QWidget* m_column;
    QLabel* m_heading = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_phone = nullptr;
    QPushButton* m_update = nullptr;
};
