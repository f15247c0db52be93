#pragma once
// What the table wizard stores when it finishes, in its two forms, and the
// checks of its count boxes. Plain functions over the fields' texts, so that
// the window only gathers the texts and shows the outcome.

#include <QString>

struct TableModel;

// The fields of the four-step wizard.
struct FourStepTableFields {
    QString rows;
    QString cols;
    QString borderSize;
    QString caption;
    QString captionLocation;
    QString spacing;
    QString padding;
    QString width;
    QString height;
    QString bgColor;
    QString borderColor;
    QString borderLight;
    QString borderDark;
};

// The fields of the one-page form.
struct OnePageTableFields {
    QString rows;
    QString cols;
    bool border = false;
    QString borderSize;
    QString caption;
    bool alignTop = false;
    bool alignBottom = false;
    QString spacing;
    QString padding;
    QString width;
    QString height;
    QString bgColor;
    QString borderColor;
    QString borderLight;
    QString borderDark;
};

// The two caption positions offered by the four-step wizard.
inline const QString kCaptionAbove = QStringLiteral("Above the table");
inline const QString kCaptionBelow = QStringLiteral("Below the table");

// Step 1's check of a count box: refused when the text is blank, is not a
// number as a whole, or its value is below 1.
bool IsValidStepOneCount(const QString& text);
// The message of a refused step-1 count (or a refused one-page count).
QString CountMessage(bool rows);

// Any count box: a leading number above 100 is refused at once with this
// message (rows or columns); 100 passes.
bool IsCountAboveLimit(const QString& text);
QString CountAboveLimitMessage(bool rows);

// The four-step wizard's finish (step 1's check has passed): the counts as
// grid size (rows plus one, columns plus one) and every table-level string
// set afresh. Attribute names are upper case whatever the tag case; the
// caption element follows the tag case.
void FinishFourStepWizard(const FourStepTableFields& fields, TableModel& model);

// The one-page form's finish. Refused counts leave the form open with a
// message and the box to put the focus into; the rows already stored stay
// stored when the columns are refused.
struct OnePageFinish {
    enum Box { None, Rows, Cols };
    bool accepted = true;
    QString message;
    Box focus = None;
};
OnePageFinish FinishOnePageForm(const OnePageTableFields& fields, TableModel& model);
