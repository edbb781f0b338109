#pragma once

#include "core/objects/mycodeirclass.h"

#include <QIcon>
#include <QMetaType>
#include <QString>

class QFyroIo;

// The object behind one row of the infrared emitter's code tree: an output
// or one of its codes. Each row keeps its item under ItemRole; the item
// dies with its row.
class MyXfyroBaseItem
{
public:
    enum NodeType : int {
        NodeOutput = 0,
        NodeIrCode = 1,
    };
    static constexpr int ItemRole = Qt::UserRole + 1;

    MyXfyroBaseItem(MyXfyroBaseItem* parent, int nodeType);
    virtual ~MyXfyroBaseItem();
    MyXfyroBaseItem(const MyXfyroBaseItem&) = delete;
    MyXfyroBaseItem& operator=(const MyXfyroBaseItem&) = delete;

    virtual QString getNodeName() const;
    virtual QIcon getNodeIcon() const;
    int getNodeType() const { return m_nodeType; }
    MyXfyroBaseItem* getParentItem() const { return m_parent; }

private:
    MyXfyroBaseItem* m_parent = nullptr;
    int m_nodeType = NodeOutput;
};

Q_DECLARE_METATYPE(MyXfyroBaseItem*)

// An output of the emitter; the output is not owned.
class MyXfyroItemIo : public MyXfyroBaseItem
{
public:
    explicit MyXfyroItemIo(QFyroIo* output);

    QFyroIo* getPIo() const { return m_output; }
    // The output's name with its address in brackets.
    QString getNodeName() const override;
    QIcon getNodeIcon() const override;

private:
    QFyroIo* m_output = nullptr;
};

// One code of an output: the item's own copy, written to the project on OK.
class MyXfyroItemCodeIr : public MyXfyroBaseItem
{
public:
    MyXfyroItemCodeIr(MyXfyroBaseItem* parent, const MyCodeIrClass& code);

    MyCodeIrClass getPIrCode() const { return m_code; }
    void setIrCodeName(const QString& name) { m_code.setName(name); }
    // Anything but 1, 2, 6, 7 and 37 is stored as 37.
    void setIrCodeAction(MyCodeIrClass::EnumCodeIrType type) { m_code.setCodeAction(quint16(type)); }
    QString getNodeName() const override;
    // The emitter icon, whatever the code's type.
    QIcon getNodeIcon() const override;

private:
    MyCodeIrClass m_code;
};
