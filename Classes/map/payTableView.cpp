/*
 * Builds the pay table of a machine as one node, and the scaled text labels that the help page
 * uses as well. Each symbol gets a row that first stacks its pictures and then centres its texts
 * on their height, so pictures must come before texts. A finished row is placed on top of the
 * table, whose content size serves as the running height. Rows without a picture are dropped at
 * that point, together with their texts.
 */
#include "map/payTableView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/nodes/Sprite.h"
#include "shell/gameData.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr float kWhiteFontSize = 54;
constexpr float kTableWidth = 790;
constexpr float kRowLeft = 20;
constexpr float kRowGap = 20;
// Symbols differ in width, so they are centred in a column of their own and the texts line up beside it.
constexpr float kSymbolColumn = 290;
// The columns follow from each other: names are centred at 20 + 290 + 120 = 430, pays at 620, and
// notes start at 350.
constexpr float kNameX = kRowLeft + kSymbolColumn + 120;
constexpr float kPaysX = kNameX + 190;
constexpr float kNoteLeft = kRowLeft + kSymbolColumn + 40;
constexpr int kColumnFontSize = 25;
constexpr int kNoteFontSize = 20;
constexpr float kNoteGap = 10;
constexpr float kRuleHeight = 2;
constexpr Color kRuleColor{255, 255, 255, 40};
constexpr Color kPaysColor{255, 226, 102};

// Two columns of text whose lines belong together.
struct PayColumns {
    std::string name;
    std::string pays;  // Without its heading.
};

PayColumns payColumns(int type) {
    const gameData* tables = gameData::getInstance();
    PayColumns columns{tables->getIconName(type), ""};
    for (const int count : {5, 4, 3}) {
        const int pay = tables->getPeiLvData(count, type);
        // A count that pays nothing is skipped in both columns, which keeps their lines level.
        // Pays of 500, 100 and 0 for five, four and three give "5X", "4X" beside "500", "100".
        if (pay <= 0) continue;
        columns.name += fmt::format("\n{}X", count);
        columns.pays += fmt::format("\n{}", pay);
    }
    return columns;
}

// One row: its pictures stacked at the left, and texts that are centred on its height.
class Row {
public:
    void stack(const std::string& frame) {
        Sprite* piece = Sprite::fromFrame(frame);
        // A missing frame adds no height, and a row left at height 0 is how appendTo knows to drop
        // it.
        if (!piece->hasPicture()) return;
        piece->setAnchor({0.5f, 0});
        // The node's height is the top of the stack so far, so each piece stands on the one before
        // it, centred in the symbol column at 165.
        piece->setPosition(kRowLeft + kSymbolColumn / 2, m_node->height());
        m_node->addChild(piece);
        m_node->setContentSize({0, piece->boundingBox().top()});
    }

    // Returns the columns' height.
    float addColumns(const std::string& name, const std::string& pays, float raise = 0) {
        const Label* names = addText(name, kColumnFontSize, TextAlign::Center, kNameX, raise);
        addText(pays, kColumnFontSize, TextAlign::Center, kPaysX, raise)->setColor(kPaysColor);
        return names->boundingBox().height;
    }

    Label* addNote(const std::string& text) {
        Label* note = addText(text, kNoteFontSize, TextAlign::Left, kNoteLeft, 0);
        note->setAnchor({0, 0.5f});
        return note;
    }

    void appendTo(Node& table) {
        if (m_node->height() == 0) return;
        // The texts may be taller than the pictures.
        float overhang = 0;
        // Texts are centred on the pictures, so they stick out equally above and below. With
        // pictures 80 high and texts 120 high the lowest edge is at -20, and the row keeps 20 free
        // on both sides.
        for (const Ptr<Node>& part : m_node->children()) overhang = std::max(overhang, -part->boundingBox().y);
        m_node->setY(table.height() + overhang);
        table.addChild(m_node);
        // Must precede the rule, which is placed from the new height, in the middle of the gap
        // just added.
        table.setContentSize({0, m_node->y() + m_node->height() + overhang + kRowGap});
        table.addChild(make<ColorLayer>(kRuleColor, Size{kTableWidth, kRuleHeight}))
            ->setY(table.height() - kRowGap / 2);
    }

private:
    Label* addText(const std::string& text, int size, TextAlign align, float x, float raise) {
        Label* label = m_node->addChild(makeHelpText(text, size, {.align = align}));
        label->setPosition(x, m_node->height() / 2 + raise);
        return label;
    }

    // Copies of a Row point to the same node, so the functions below can return a Row by value.
    Node* m_node = make<Node>();
};

Row symbolRow(int machine, int type) {
    Row row;
    row.stack(fmt::format("reel{}_{}.png", machine, type));
    return row;
}

Row plainRow(int machine, int type) {
    Row row = symbolRow(machine, type);
    const PayColumns columns = payColumns(type);
    // The heading "Pays" stands beside the symbol's name, so that the amounts start on the same
    // line as the counts.
    row.addColumns(columns.name, "Pays" + columns.pays);
    return row;
}

Row wildRow(int machine, int type, int extraPieces) {
    Row row = symbolRow(machine, type);
    // The extra pieces go in before any text, because addText centres on the height reached so
    // far.
    for (int piece = 1; piece <= extraPieces; ++piece) row.stack(fmt::format("reel{}_{}_{}.png", machine, type, piece));

    Label* note = row.addNote("Substitues any symbol except\nbonus and Scatter symbols");
    const PayColumns columns = payColumns(type);
    const std::string pays = columns.pays.empty() ? "" : "Pays" + columns.pays;
    // Columns and note are centred together as one block. With a note 40 high and columns 100
    // high, the columns rise by 25 and the note sinks by 55, which leaves the gap of 10 between
    // them.
    const float columnsHeight = row.addColumns(columns.name, pays, (note->boundingBox().height + kNoteGap) / 2);
    note->setY(note->y() - (columnsHeight + kNoteGap) / 2);
    return row;
}

Row featureRow(int machine, int type, const char* text) {
    Row row = symbolRow(machine, type);
    row.addNote(text);
    return row;
}

}  // namespace

Label* makeHelpText(const std::string& text, int size, TextFlow flow) {
    const float scale = static_cast<float>(size) / kWhiteFontSize;
    // Wrapping applies before the label is scaled, so the width is divided by the scale: 790 at
    // size 22 becomes about 1939.
    Label* label = BitmapLabel::create(kWhiteFont, text, {flow.align, flow.wrapWidth / scale});
    label->setScale(scale);
    return label;
}

Node* makePayTable(int machine) {
    const levelMessage& layout = gameData::getInstance()->getLevelMes(machine);
    // Types are numbered in sequence. With an iconCount of 8, plain symbols are 1 to 8, the wild
    // is 9, Scatter 10 and Bonus 11.
    const int wild = layout.iconCount + 1;
    Node* table = make<Node>();
    for (int type = 1; type < wild; ++type) plainRow(machine, type).appendTo(*table);
    // A wildCount of 0 still gives a row, with a single picture; only a negative one leaves it
    // out. The two types after it keep their numbers either way.
    if (layout.wildCount >= 0) wildRow(machine, wild, layout.wildCount).appendTo(*table);
    featureRow(machine, wild + 1, "3 or more Scatter anywhere\nactivate free spins").appendTo(*table);
    featureRow(machine, wild + 2, "3 or more Bonus symbois in a\nline will activate the bonus\ngame").appendTo(*table);
    return table;
}
