#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QTextEdit;
class QVBoxLayout;

// Shows a Markdown document rendered to HTML in a read-only text view, or its
// source in raw mode. The Markdown comes from a file, read again at every
// rendering, or from bytes given once. Built with empty window flags it is
// embedded in another widget: no Ok button, and Escape goes on to the owner.
class MyMarkdownViewer : public QDialog
{
    Q_OBJECT

public:
    MyMarkdownViewer(QWidget* parent, const Qt::WindowFlags& flags, const QString& title,
                     const QString& information, const QString& fileName);
    MyMarkdownViewer(QWidget* parent, const Qt::WindowFlags& flags, const QString& title,
                     const QString& information, const QByteArray& content);
    ~MyMarkdownViewer() override;

    // Renders the content into the view; false (with a warning in the log)
    // when the file cannot be read or there is nothing to render.
    bool renderMarkDown();
    void setRawMode(bool raw);
    bool getRawMode() const { return m_rawMode; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* lbInformation = nullptr;
        QTextEdit* textEdit = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };

    // The form, the window hints and the title.
    void buildForm(const QString& title);
    // The information and Ok rules, then the first rendering.
    void setup(const QString& information);
    // Asks to close once the event loop runs, so the owner's exec() returns.
    void closeLater();

    Form* ui = nullptr;
    bool m_embedded = false;
    QString m_fileName;
    QByteArray m_mdContent;
    // The HTML of the last rendering.
    QByteArray m_html;
    bool m_rawMode = false;
};
