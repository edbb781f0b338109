/*
 * Converts Markdown to HTML with md4c and shows it in a text view, or shows the Markdown bytes as
 * plain text. Both constructors build the form first and then run setup(), which makes the first
 * rendering and asks for a delayed close if that fails. renderMarkDown() passes data from the
 * file, if one is named, through m_mdContent and m_html into a fresh text document. setRawMode()
 * reuses the m_mdContent that the last rendering left, so the two views share their source.
 */
#include "gui/widgets/mymarkdownviewer.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <md4c-html.h>

namespace markdownviewer {

// Tables and bare web addresses as links; HTML written in the document is
// shown as text, so a document can never inject markup into the view.
constexpr unsigned parserFlags = MD_FLAG_TABLES | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_NOHTML;

// Output callback for md_html(), which delivers the HTML in pieces. A piece need not end in a zero
// byte, so its size must be passed on; userdata has to be the QByteArray that collects them.
void appendHtml(const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(text, int(size));
}

} // namespace markdownviewer

MyMarkdownViewer::MyMarkdownViewer(QWidget* parent, const Qt::WindowFlags& flags, const QString& title,
                                   const QString& information, const QString& fileName)
    : QDialog(parent)
    , m_embedded(flags == Qt::WindowFlags())
    , m_fileName(fileName)
{
    // Must come before setup(), which uses the widgets created here.
    buildForm(title);
    // The dialog filters its own events, so eventFilter() sees a key press before keyPressEvent()
    // does.
    installEventFilter(this);
    setup(information);
}

MyMarkdownViewer::MyMarkdownViewer(QWidget* parent, const Qt::WindowFlags& flags, const QString& title,
                                   const QString& information, const QByteArray& content)
    : QDialog(parent)
    , m_embedded(flags == Qt::WindowFlags())
    , m_mdContent(content)
{
    buildForm(title);
    setup(information);
}

MyMarkdownViewer::~MyMarkdownViewer()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void MyMarkdownViewer::buildForm(const QString& title)
{
    ui = new Form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyMarkdownViewer"));
    resize(640, 480);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->lbInformation = new QLabel(this);
    ui->lbInformation->setObjectName(QStringLiteral("lbInformation"));
    // Stands only until setup() replaces the text or hides the label.
    ui->lbInformation->setText(tr("Revision history"));
    ui->verticalLayout->addWidget(ui->lbInformation);
    ui->textEdit = new QTextEdit(this);
    ui->textEdit->setObjectName(QStringLiteral("textEdit"));
    ui->textEdit->setReadOnly(true);
    ui->textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->textEdit->setUndoRedoEnabled(false);
    ui->verticalLayout->addWidget(ui->textEdit);
    ui->buttonBox = new QDialogButtonBox(this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    ui->buttonBox->setOrientation(Qt::Horizontal);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    ui->buttonBox->setCenterButtons(true);
    ui->verticalLayout->addWidget(ui->buttonBox);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Qt::CustomizeWindowHint turns off the default title bar hints, so the wanted ones are named
    // beside it.
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(title);
}

void MyMarkdownViewer::setup(const QString& information)
{
    if (information.isEmpty())
        ui->lbInformation->hide();
    else
        ui->lbInformation->setText(information);
    if (m_embedded)
        ui->buttonBox->hide();
    if (!renderMarkDown()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymarkdownviewer Unable to render MarkDown")
            << "Unable to render MarkDown";
        closeLater();
    }
}

void MyMarkdownViewer::closeLater()
{
    // Setup runs inside the constructor, before an owner can call exec(); a direct close() would
    // be over by then and the dialog would still open.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

bool MyMarkdownViewer::renderMarkDown()
{
    // An empty name leaves m_mdContent as the constructor got it. A file that cannot be opened
    // also leaves the bytes of the previous reading in place.
    if (!m_fileName.isEmpty()) {
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymarkdownviewer Unable to open") << "Unable to open" << m_fileName;
            return false;
        }
        m_mdContent = file.readAll();
        file.close();
    }
    if (m_mdContent.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymarkdownviewer m_mdContent is empty") << "m_mdContent is empty !";
        return false;
    }

    // The callback appends, so the last rendering's HTML has to go first. The view is touched only
    // after the conversion succeeds: every failure above that point leaves on screen what was
    // there.
    m_html.clear();
    if (md_html(m_mdContent.constData(), MD_SIZE(m_mdContent.size()), &markdownviewer::appendHtml, &m_html,
                markdownviewer::parserFlags, 0)
        != 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymarkdownviewer Unable to md_html") << "Unable to md_html";
        return false;
    }

    ui->textEdit->clear();
    auto* document = new QTextDocument(ui->textEdit);
    document->setHtml(QString::fromUtf8(m_html));
    // The undo setting belongs to the document, so the one buildForm() made does not carry over to
    // this new document.
    document->setUndoRedoEnabled(false);
    // The view's own first document goes with the switch; an earlier
    // rendering's is the view's child and goes here.
    const QPointer<QTextDocument> previous = ui->textEdit->document();
    ui->textEdit->setDocument(document);
    // The QPointer is null if setDocument() has already destroyed the old document; a plain
    // pointer would dangle in this check.
    if (previous && previous->parent() == ui->textEdit)
        delete previous;
    ui->textEdit->adjustSize();
    // Qt::TextEditable is left out, so the view stays read-only.
    ui->textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                          | Qt::LinksAccessibleByKeyboard);
    return true;
}

// Leaving raw mode renders again and so rereads a file; entering it shows the bytes already held,
// without reading.
void MyMarkdownViewer::setRawMode(bool raw)
{
    m_rawMode = raw;
    if (!raw) {
        renderMarkDown();
        return;
    }
    ui->textEdit->clear();
    // The text ends at the first zero byte: the five bytes a, b, zero, c, d show as "ab". Without
    // a zero byte indexOf() gives -1 and everything is shown.
    const int end = m_mdContent.indexOf('\0');
    // Plain text: the source is shown as written, markup included.
    ui->textEdit->setPlainText(QString::fromUtf8(end < 0 ? m_mdContent : m_mdContent.left(end)));
    ui->textEdit->moveCursor(QTextCursor::Start);
    ui->textEdit->ensureCursorVisible();
}

bool MyMarkdownViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (m_embedded && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Returning false lets the event go on to keyPressEvent(), which ignores it as well, and
        // an ignored key event passes to the parent widget.
        event->ignore();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void MyMarkdownViewer::keyPressEvent(QKeyEvent* event)
{
    // An embedded viewer is a page of its owner: Escape closes the owner,
    // never the page alone.
    if (m_embedded && event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
