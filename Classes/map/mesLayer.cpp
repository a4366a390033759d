/*
 * Shows a scrolling help page for the machine being played and opens a support mail when its
 * lowest line is tapped. Setting up the pop-up makes the panel, the touch handlers and an empty
 * list; the page itself is built when the layer first enters the scene. A small writer stacks the
 * blocks upwards, so the code reads in the reverse of what the player sees. The contact line is
 * shared by the builder, which creates it, and the touch handlers, which test and enlarge it, so
 * it must exist before the first touch arrives.
 */
#include "map/mesLayer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "map/payTableView.h"
#include "online/SDKManager.h"
#include "shell/gameData.h"
#include "shell/levelData.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{850, 550};
constexpr Size kListSize{850, 520};
constexpr float kPageWidth = kListSize.width - 20;
constexpr float kTextLeft = 20;
constexpr float kLowestLineY = 50;
constexpr float kLineGap = 15;
constexpr Color kHeadingColor{255, 226, 102};
constexpr float kPressedScale = 1.2f;
// The contact line moves with a finger that scrolls the page, so lifting that finger on it is no tap.
constexpr float kTapSlack = 20;

enum FontSize { kBody = 22, kHeading = 30, kTitle = 35 };

// Stacks the page from the bottom up.
class PageWriter {
public:
    explicit PageWriter(Node& page) : m_page(page) {}

    // Writes one line above the last one and returns it, so that the caller can keep it. Sizes
    // other than kBody get the heading colour.
    Label* write(FontSize size, const std::string& text) {
        // The line starts kTextLeft in, and must end as far from the panel's rim.
        Label* line = makeHelpText(text, size, {.wrapWidth = kPageWidth - 2 * kTextLeft});
        if (size != kBody) line->setColor(kHeadingColor);
        add(line);
        return line;
    }

    void add(Node* block) {
        const float height = block->boundingBox().height;
        block->setAnchor({0, 0.5f});
        // The anchor is at half height, so y is the middle of a block. If the first block is 22
        // high, its middle is at 50 and its top at 61; a block of 30 then goes to 61 + 15 + 15 =
        // 91.
        block->setPosition(kTextLeft, m_last ? m_last->boundingBox().top() + kLineGap + height / 2 : kLowestLineY);
        m_last = m_page.addChild(block);
        // The page grows with each block. As y is the block's middle, adding the full height
        // leaves half a block free above it.
        m_page.setContentSize({kPageWidth, block->y() + height});
    }

private:
    Node& m_page;
    Node* m_last = nullptr;
};

}  // namespace

bool mesLayer::init() {
    m_machine = levelData::getInstace()->getGameLevel();
    Sprite* panel = NineSlice::fromFrame("dialogbg.png", kPanelSize);
    setUpPopup(*this, *panel, kFullSizePopIn);
    listenToContactLine();

    m_list = panel->addChild(ListView::create(kListSize));
    m_list->setPosition(10, 15);
    logLine("%f----%f", m_list->width(), m_list->height());
    addCloseButton(*panel, kTagClose, {8, 8});
    return true;
}

void mesLayer::onEnter() {
    // The layer can enter the scene more than once, and the contact line doubles as the sign that
    // the page is already there. Without this test a second page would be added to the list.
    if (!m_contactLine) buildPage();
}

void mesLayer::buildPage() {
    auto* page = make<Layout>();
    PageWriter writer(*page);
    // The first line written ends up lowest. For the same reason each heading below is written
    // after the text it belongs to.
    m_contactLine = writer.write(kBody, " If you have any problems, please tap here to contact us!");
    // makeHelpText has already scaled the label, to 22/54 or about 0.41 for body text, so this
    // resting scale has to be remembered for the highlight.
    m_contactScale = m_contactLine->scaleX();
    writer.write(kTitle, "Contact Us");

    writer.write(kBody, R"(    Modify Total Bet: tap the "+"  or  "-" button in the "TOTALBET" area.)");
    writer.write(kBody, R"(    Auto-spin: To activate Auto-spin, tap and hold the "SPIN" button for 2 seconds. )"
                        R"(To deactivate the Auto-spin, tap the "SPIN" button again.)");
    writer.write(kBody, R"(    Quick Stop: To play faster, tap the "SPIN" button and then tap it again. )"
                        "The reels will stop immediately!");
    writer.write(kTitle, "Basic Gameplay");

    // The table is a single block to the writer, which needs its full height; all its rows are
    // therefore in place before it is added.
    writer.add(makePayTable(m_machine));
    writer.write(kTitle, "PAY-TABLE(Basic total bet is 10)");

    writer.write(kBody,
                 "    A higher bet awards more gems!Play maximum bet to get more stars, "
                 "and unlock all the slots fast!");
    writer.write(kHeading, "Tips");
    writer.write(kBody,
                 "    3 or more  symbols in any of the slots will activate Free SPIN! "
                 "Experience exciting free spins and win more credits!");
    writer.write(kHeading, "Free Spin");
    writer.write(kBody, "    Bonus 3 or more get a bonus game, Fun little game experience, get more gold award.");
    writer.write(kHeading, "Bonus Game");
    const int lineCount = gameData::getInstance()->getLineCount(m_machine);
    writer.write(kBody, fmt::format("    There are {} paylines to make a win!", lineCount));
    writer.write(kTitle, "SLOTS—ROAMWELL");
    m_list->addItem(page);
}

void mesLayer::listenToContactLine() {
    const auto isOnLine = [this](const Touch& touch) { return m_contactLine->hitTest(touch.location); };
    const auto letGo = [this](const Touch&) {
        m_contactPressed = false;
        highlightContactLine(false);
    };
    listenToTouches({
        .began =
            [=, this](const Touch& touch) {
                // Remembers where the touch began. A finger that lands elsewhere and slides onto
                // the line neither highlights it nor opens the mail.
                m_contactPressed = isOnLine(touch);
                highlightContactLine(m_contactPressed);
                return true;
            },
        .moved = [=, this](const Touch& touch) { highlightContactLine(m_contactPressed && isOnLine(touch)); },
        .ended =
            [=, this](const Touch& touch) {
                const bool scrolled = std::abs(touch.location.y - touch.start.y) > kTapSlack;
                // This has to come before letGo, which clears m_contactPressed. A finger that
                // moved 30 up or down has scrolled and opens nothing, while one that moved 10
                // still taps.
                if (m_contactPressed && isOnLine(touch) && !scrolled) SDKManager::getInstance()->openMailToSupport();
                letGo(touch);
            },
        .cancelled = letGo,
    });
}

void mesLayer::highlightContactLine(bool on) {
    // Multiplies the resting scale instead of the current one, so repeated calls while the finger
    // moves do not make the line grow further.
    m_contactLine->setScale(m_contactScale * (on ? kPressedScale : 1));
}

void mesLayer::onClickClose(Button& /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) closeWith(closeCallback);
}
