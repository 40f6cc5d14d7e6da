/*
 * Thin helpers that tie combo box items to integer data.
 */
#include "ComboBoxItems.h"

#include <QComboBox>

int addComboItem(QComboBox* comboBox, const QString& text, int itemData)
{
    comboBox->addItem(text, itemData);
    return comboBox->count() - 1;
}

int selectedComboItemData(const QComboBox* comboBox)
{
    const int index = comboBox->currentIndex();
    return index < 0 ? -1 : comboBox->itemData(index).toInt();
}

// Qt still emits currentIndexChanged here; activated is kept for the user's choice.
void selectComboIndex(QComboBox* comboBox, int index) { comboBox->setCurrentIndex(index); }
