#pragma once

class QComboBox;
class QString;

// The item operations of a drop-down list that the dialogs use.

// Appends an item carrying `itemData`; returns its index.
int addComboItem(QComboBox* comboBox, const QString& text, int itemData);
// Item data of the selected item, or -1 when nothing is selected.
int selectedComboItemData(const QComboBox* comboBox);
// Selects item `index` (-1: none). It sends no selection notification: only the user selects.
void selectComboIndex(QComboBox* comboBox, int index);
