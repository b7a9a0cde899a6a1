#pragma once

#include "html_view_style.h"

#include <QTextBrowser>

#include <optional>

class HtmlViewDocument;

// Read-only rich text from the web service: follows no link (a click on a link does nothing), shows
// only http/https pictures (fetched through the ImageLoader; anything else shows no picture), applies
// the given style rules, and can clamp the text to N lines with an ellipsis at the end of the last
// visible line. It never scrolls: its height follows its content for the width it gets
// (heightForWidth), up to the clamp. The body is read once per content, rules and font; another width
// only lays that text out again. A body past HtmlViewBounds shows its plain text.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    explicit HtmlView(const QString& html, HtmlStyleRules rules = {}, QWidget* parent = nullptr);
    ~HtmlView() override;

    void setContent(const QString& html, HtmlStyleRules rules = {});
    QString html() const { return m_html; }
    const HtmlStyleRules& rules() const { return m_rules; }
    // The line limit: the rules' ("#", "body", "html"; the smallest wins) unless set here.
    void setMaxLines(std::optional<int> lines);
    std::optional<int> maxLines() const;

    // Whether text was cut at the limit for the current width.
    bool isClamped() const { return m_clamped; }
    // Lines shown for the current width.
    int visibleLineCount() const;
    // Whether the body was past the bounds and shows its plain text.
    bool showsPlainText() const;
    // How many times the body has been read (for tests: another width does not read it again).
    int buildCount() const { return m_builds; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The wheel belongs to the page around the text.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Reads the body again (new content, rules or font), then lays it out.
    void rebuild();
    // Lays the read body out again for the current width (a new width, line limit or picture).
    void relayout();
    void pictureArrived();
    bool ellipsis() const;
    int measure(int inner) const;
    int naturalWidth() const;
    // An uncut document measured at another width flows again for the shown one.
    void flowForShownWidth() const;
    int innerWidth(int width) const;

    QString m_html;
    HtmlStyleRules m_rules;
    std::optional<int> m_maxLines;
    HtmlViewDocument* m_document; // the body as read; shown unless the view is clamped
    HtmlViewDocument* m_lines;    // a clamped view's first lines of m_document
    int m_builds = 0;
    bool m_clamped = false;
    int m_builtWidth = -1;
    mutable QHash<int, int> m_heights;         // heightForWidth results for the current content
    mutable std::optional<int> m_naturalWidth; // the size hint's width, once asked for the read body
};
