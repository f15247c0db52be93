#pragma once
// The alignment chooser of the image and applet dialogs: the ten entries of
// the "Align:" list, the ALIGN attribute each one gives, and the small
// "Align Preview" scene in which a red box (something already on the line),
// a line of neighbouring text and a blue box (the new object) show what the
// alignment does. The rules are one plain table; each dialog brings its own
// scene (the places of the boxes, the words of the legend and explanations).

#include <QColor>
#include <QGroupBox>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class QLabel;

namespace AlignChooser {

// The entries, in the list's order: "None", "Top", "Middle",
// "Bottom(Default)", "Left", "Right", "Texttop", "Absmiddle", "Baseline",
// "Absbottom".
const QStringList& Entries();

// The ALIGN value of an entry: its text, "Bottom" for "Bottom(Default)", ""
// for "None" and for a text that is no entry.
QString ValueFor(const QString& entry);

// The ready-made attribute with its leading blank, upper case, such as
// ` ALIGN="Top"`; "" for "None" and for no entry.
QString AttributeFor(const QString& entry);

// The entry an ALIGN value read from a tag names (letter case ignored;
// "bottom" names "Bottom(Default)"), or -1 when it names none.
int EntryIndexFor(const QString& value);

// The parts of the scene, as flags of what is shown.
enum Element : unsigned {
    Redtext = 1, Leftimage = 2, Leftimage2 = 4, Rightimage = 8, Toplabel = 16,
    RedLegend = 32,     // legend of the red box
    BlueLegend = 64,    // legend of the blue box
    Explanation = 128,  // the explanation
};

// A place in twips from the preview frame's top left corner.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// What differs between the dialogs that show the chooser.
struct Scene {
    Box redtext, leftimage, leftimage2, rightimage, toplabel;
    QString boxText;              // written inside the blue boxes ("" for none)
    QString blueLegend;           // the blue box's legend
    QStringList explanations;     // one per entry, in the order of Entries()
    QColor red = QColor(255, 0, 0);
    QColor blue = QColor(0, 0, 255);
    int twipsPerPixel = 15;       // the scale the preview is drawn at
};

Box DesignBox(const Scene& scene, Element element);

// The preview of one choice ("" or "None": the empty preview).
struct Preview {
    unsigned shown = 0;       // Element flags
    int toplabelTop = 0;      // twips
    int leftimageTop = 0;     // twips, the blue box right of the text
    QString toplabelText;
    QString explanation;
};
Preview PreviewFor(const Scene& scene, const QString& entry);

} // namespace AlignChooser

// The "Align Preview" frame of a scene, with the two legends and the
// explanation line, which the dialog places beside and under it. The
// children keep the names the dialogs' code and tests use (below).
class AlignPreviewFrame : public QGroupBox {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView RedBoxLabel{"Redtext"};
    static constexpr QLatin1StringView BlueBoxLabel{"Leftimage"};
    static constexpr QLatin1StringView LeftBlueBoxLabel{"Leftimage2"};
    static constexpr QLatin1StringView RightBlueBoxLabel{"Rightimage"};
    static constexpr QLatin1StringView NeighbourTextLabel{"Toplabel"};
    static constexpr QLatin1StringView RedLegendLabel{"Label10"};
    static constexpr QLatin1StringView BlueLegendLabel{"Label11"};
    static constexpr QLatin1StringView ExplanationLabel{"Label12"};
    static constexpr QLatin1StringView PreviewCanvas{"previewCanvas"};

    // The legends and the explanation are created as children of labelParent.
    AlignPreviewFrame(const AlignChooser::Scene& scene, QWidget* labelParent, QWidget* parent = nullptr);

    QLabel* RedLegend() const { return redLegendLabel; }
    QLabel* BlueLegend() const { return blueLegendLabel; }
    QLabel* Explanation() const { return explanationLabel; }

    // Shows the preview of an entry.
    void Show(const QString& entry);

private:
    QRect toPixels(const AlignChooser::Box& box) const;
    QLabel* element(const QString& name, AlignChooser::Element which, const QColor& color, const QString& text);

    AlignChooser::Scene scene_;
    QWidget* canvasArea = nullptr;
    QLabel* redLegendLabel = nullptr;
    QLabel* blueLegendLabel = nullptr;
    QLabel* explanationLabel = nullptr;
};
