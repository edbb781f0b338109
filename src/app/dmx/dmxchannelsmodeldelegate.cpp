/*
 * Puts a line edit, a combo box and two spin boxes over a channel's row and moves values between
 * them and a QDmxIo. setEditorData reads the output and setModelData writes it, both taking the
 * channel from the index row and the field from its column; the model passed in is not touched.
 * Editors are recognised by qobject_cast, so a widget of another kind is left alone. The output is
 * held by pointer and not deleted here, so it must stay alive while the delegate is in use.
 */
#include "app/dmx/dmxchannelsmodeldelegate.h"

#include "app/dmx/dmxchannellineedit.h"
#include "app/dmx/dmxchannelsmodel.h"
#include "app/dmx/dmxchannelspinbox.h"
#include "core/io/qdmxio.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

DmxChannelsModelDelegate::DmxChannelsModelDelegate(QDmxIo* dmxIo, QObject* parent)
    : QItemDelegate(parent)
    , m_dmxIo(dmxIo)
{
}

QWidget* DmxChannelsModelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    Q_UNUSED(option)
    switch (index.column()) {
    case 0: {
        auto* edit = new DmxChannelLineEdit(parent);
        edit->setPlaceholderText(QCoreApplication::translate("QItemDelegate", "Channel name"));
        // Seven characters just hold a default name such as "Chan. 2".
        edit->setMaxLength(MaxNameLength);
        return edit;
    }
    case 1: {
        auto* combo = new QComboBox(parent);
        // Each entry carries its type as item data, so the other methods look types up by value
        // and do not depend on an entry's position in the list.
        for (int type = QDmxIo::DMX_CH_RED; type <= QDmxIo::DMX_CH_WHITE; ++type)
            combo->addItem(QIcon(), DmxChannelsModel::getChannelTypeStr(QDmxIo::EnumChannelType(type)), type);
        combo->setCurrentIndex(combo->findData(int(QDmxIo::DMX_CH_INTENSITY)));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->adjustSize();
        return combo;
    }
    case 2:
    case 3: {
        auto* spin = new DmxChannelSpinBox(parent);
        // Keeps the value within one byte, so the quint8 casts in setModelData lose nothing.
        spin->setRange(0, 255);
        return spin;
    }
    default:
        // A column without a field gets an empty widget, which setEditorData and setModelData then
        // ignore.
        return new QWidget(parent);
    }
}

void DmxChannelsModelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int row = index.row();
    switch (index.column()) {
    case 0:
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(m_dmxIo->getChannelName(row));
        break;
    case 1:
        // A type outside the list leaves the combo with no current entry.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(combo->findData(int(m_dmxIo->getChannelType(row))));
        break;
    case 2:
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(m_dmxIo->getChannelMinValue(row));
        break;
    case 3:
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(m_dmxIo->getChannelMaxValue(row));
        break;
    default:
        break;
    }
}

void DmxChannelsModelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                            const QModelIndex& index) const
{
    Q_UNUSED(model)
    const int row = index.row();
    switch (index.column()) {
    case 0:
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            m_dmxIo->setChannelName(row, edit->text());
        break;
    case 1:
        // A combo with no current entry (a stored type outside the list) keeps
        // the stored type rather than turning it into red.
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->currentIndex() >= 0)
            m_dmxIo->setChannelType(row, QDmxIo::EnumChannelType(combo->currentData().toInt()));
        break;
    case 2:
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            m_dmxIo->setChannelMinValue(row, quint8(spin->value()));
        break;
    case 3:
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            m_dmxIo->setChannelMaxValue(row, quint8(spin->value()));
        break;
    default:
        break;
    }
}
