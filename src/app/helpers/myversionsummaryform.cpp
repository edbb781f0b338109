/*
 * Reads a semicolon-separated text table into a standard item model and shows it through a sorting
 * and filtering proxy. The constructor sets up proxy, headers and view before loadTable adds the
 * rows, so the columns are there even when the file can't be opened. Search text goes to the proxy
 * alone; the source model doesn't change after loading.
 */
#include "app/helpers/myversionsummaryform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_myversionsummaryform.h"

#include "gui/widgets/mymessageboxquestion.h"

#include <QFile>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVersionNumber>

namespace versionsummary {

// Fixes the header count as well as the most fields taken from a line. The headers stand in the
// order of the file's fields, since both are matched by position alone.
constexpr int columns = 10;

constexpr struct
{
    const char* icon;
    const char* text;
} headers[columns] = {
    {":/Icons/zvicon", "Ambervault"},       {":/PrgIcons/ObxFileIco", "OBX"},
    {":/Icons/Xjerv02", "XJERV02"},         {":/Icons/Xjerv04", "XJERV04"},
    {":/Icons/Xjerv03", "XJERV05"},         {":/Icons/XOLM0xInputIco", "XOLM05"},
    {":/Icons/Upok01IcoOn", "XUPOK02"},     {":/Icons/XOLM0xInputIco", "XOLM02"},
    {":/Icons/XOLM0xInputIco", "XOLM04"},   {":/Icons/DefaultIco", "XJERV01"},
};

// "30.09.03" shows as 30.9.3; whatever follows the numbers (the line end) goes.
QString canonicalVersion(const QString& field)
{
    // A field that doesn't start with a number gives an empty string, hence a blank cell.
    return QVersionNumber::fromString(field).toString();
}

} // namespace versionsummary

// Returns a reference to one shared string, so an assignment lasts for every form built later. It
// has to be made before construction, because the constructor loads the table.
QString& MyVersionSummaryForm::tablePath()
{
    static QString path = QStringLiteral(":/misc/modver");
    return path;
}

MyVersionSummaryForm::MyVersionSummaryForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_MyVersionSummaryForm)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    m_model = new QStandardItemModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // -1 makes the filter look in all columns, so a search for a firmware version finds its
    // release too.
    m_proxy->setFilterKeyColumn(-1);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterWildcard(QStringLiteral("*"));
    // Rows are added after the sort call below; the dynamic setting makes the proxy place them in
    // order as they arrive.
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setRecursiveFilteringEnabled(true);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->sort(0, Qt::AscendingOrder);

    m_model->setColumnCount(versionsummary::columns);
    for (int column = 0; column < versionsummary::columns; ++column)
        m_model->setHorizontalHeaderItem(
            column, new QStandardItem(MyIconCache::icon(QLatin1String(versionsummary::headers[column].icon)),
                                      QLatin1String(versionsummary::headers[column].text)));

    ui->tvVersions->setModel(m_proxy);
    ui->tvVersions->horizontalHeader()->show();
    ui->tvVersions->verticalHeader()->hide();
    ui->tvVersions->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tvVersions->setSelectionMode(QAbstractItemView::SingleSelection);

    loadTable();
    // No header or version cut short.
    ui->tvVersions->resizeColumnsToContents();
}

MyVersionSummaryForm::~MyVersionSummaryForm()
{
    // The view lets go of the proxy before the models go. The proxy's deletion is only posted, but
    // it is a child of the dialog and goes with it at the latest.
    ui->tvVersions->setModel(nullptr);
    m_proxy->deleteLater();
    delete m_model;
    delete ui;
}

void MyVersionSummaryForm::loadTable()
{
    QFile file(tablePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open" << file.fileName() << file.errorString();
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconCritical;
        question.title = tr("Error");
        question.text = tr("Unable to open %1 (%2) !").arg(file.fileName(), file.errorString());
        question.buttons = MyUserQuestion::Ok;
        MyMessageBoxQuestion::current().ask(question);
        // The form stays usable, with headers and no rows.
        return;
    }
    // The header line names the columns the form sets itself.
    file.readLine();
    while (!file.atEnd()) {
        // A line "30.09.03;2.1" becomes the cells 30.9.3 and 2.1.
        const QStringList fields = QString::fromLatin1(file.readLine()).split(QLatin1Char(';'));
        const int row = m_model->rowCount();
        m_model->insertRow(row);
        // A short line leaves its last cells empty; fields beyond the tenth are ignored.
        for (int column = 0; column < qMin(int(fields.size()), versionsummary::columns); ++column) {
            auto* item = new QStandardItem(versionsummary::canonicalVersion(fields.at(column)));
            item->setEditable(false);
            m_model->setItem(row, column, item);
        }
    }
}

// No connect call names this slot: setupUi links it by its name, made of the widget's object name
// and the signal. Renaming either one loses the connection.
void MyVersionSummaryForm::on_leSearch_textChanged(const QString& text)
{
    // The text is taken literally, so the dot in "30.9" matches only a dot. An empty search box
    // shows all rows again.
    m_proxy->setFilterFixedString(text);
}

void MyVersionSummaryForm::on_buttonBox_accepted()
{
    accept();
}

void MyVersionSummaryForm::on_buttonBox_rejected()
{
    // Same result as the other button slot: the caller gets Accepted either way, as there are no
    // edits to discard.
    accept();
}
