#include "dialogs/apie_forma.h"

#include "dialogs/dialog_window.h"
#include "platform/handler_edge.h"
#include "platform/link_opener.h"
#include "platform/messages.h"

#include "project_info.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QUrl>

#include <algorithm>

TApieForma* ApieForma = nullptr;

namespace {

constexpr int BigRunnerWidth = 101;
constexpr int BigRunnerHeight = 80;
// Index of the last sprite FormCreate loads; it has to change together with the list of names
// there.
constexpr std::int32_t LastBigRunnerFrame = 3;

constexpr const char* FirstDescriptionLine = QT_TRANSLATE_NOOP(
    "TApieForma",
    "Path finding algorithms are used for robotic navigation, route optimization and other "
    "applications.");
constexpr const char* SecondDescriptionLine = QT_TRANSLATE_NOOP(
    "TApieForma",
    "The program demonstrates Vantrell. It uses Depth-First Search algorithm with Backtracking "
    "and has two optional heuristic optimizations: Least Square Method for direction estimation "
    "at every search tree node and elimination of small loops.");
// The logo's line under the name, which its picture carries in English.
constexpr const char* LogoTagline = QT_TRANSLATE_NOOP("TApieForma", "MAZE ROUTE FINDER");
constexpr const char* MailClientFailure = QT_TRANSLATE_NOOP("TApieForma", "Unable to start mail client.");
constexpr const char* WebBrowserFailure = QT_TRANSLATE_NOOP("TApieForma", "Unable to start web browser.");

// The logo with its tagline in the window's language. The picture's own, in English, is in its
// pixel letters, which have no accented capitals: another language's is written over it in
// capitals seven pixels high, unsmoothed like them, in their grey, centred over a rule as long
// as the line, in the rule's two greens, as the picture has it.
QImage logoInLanguage(QImage logo)
{
    const QString tagline = QCoreApplication::translate("TApieForma", LogoTagline);
    if (tagline == QLatin1String(LogoTagline) || logo.isNull())
        return logo;
    // Where the picture has its tagline and rule: right of the badge, under the name.
    const QRect band(58, 42, logo.width() - 58 - 4, 17);
    constexpr int TextTop = 43;
    constexpr int RuleTop = 55;
    logo = logo.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&logo);
    painter.fillRect(band, QColor(255, 255, 255));
    QFont font = DialogFont(9);
    font.setStyleStrategy(QFont::NoAntialias);
    for (; font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(tagline) > band.width();)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics metrics(font);
    const int width = std::min(metrics.horizontalAdvance(tagline), band.width());
    const int left = band.left() + (band.width() - width) / 2;
    painter.setFont(font);
    painter.setPen(QColor(92, 100, 94));
    painter.drawText(QRect(left, TextTop, width, RuleTop - TextTop - 1), Qt::AlignHCenter | Qt::AlignBottom, tagline);
    painter.fillRect(left, RuleTop, width, 2, QColor(156, 220, 104));
    painter.fillRect(left, RuleTop + 2, width, 1, QColor(26, 88, 40));
    return logo;
}

// A link: the given character height, underlined, in pure blue.
void makeLink(QLabel& label, int pixelHeight)
{
    QFont font = DialogFont(pixelHeight);
    font.setUnderline(true);
    label.setFont(font);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    label.setPalette(colours);
}

} // namespace

TApieForma::TApieForma(QWidget* parent)
    : ProgramDialog(parent)
{
    setupUi(this);
    SetUpDialogWindow(*this, QSize(353, 250));
    VantrellLabel->setFont(DialogFont(DialogCaptionHeight));
    wwwLabel->setText(QStringLiteral(VANTRELL_HOMEPAGE));
    makeLink(*wwwLabel, DialogCaptionHeight);
    EmailLabel->setText(QStringLiteral(VANTRELL_CONTACT_EMAIL));
    makeLink(*EmailLabel, DialogTextHeight);
    FitTextsToWidths(*this);
    LogoImage->Assign(logoInLanguage(QImage(QStringLiteral(":/pictures/logo"))));

    ApieTimer = new QTimer(this);
    ApieTimer->setInterval(100);

    connect(ApieTimer, &QTimer::timeout, this, AtHandlerEdge(this, &TApieForma::ApieTimerTimer));
    connect(OKButton, &QPushButton::clicked, this, AtHandlerEdge(this, &TApieForma::OKButtonClick));
    connect(EmailLabel, &ClickableLabel::clicked, this, AtHandlerEdge(this, &TApieForma::EmailLabelClick));
    connect(wwwLabel, &ClickableLabel::clicked, this, AtHandlerEdge(this, &TApieForma::wwwLabelClick));
}

TApieForma::~TApieForma() = default;

QColor TApieForma::buttonFace() const
{
    return palette().color(QPalette::Window);
}

void TApieForma::FormCreate()
{
    ApieTimer->stop();
    BigRunnerSprites = std::make_unique<ImageList>(BigRunnerWidth, BigRunnerHeight);
    // Loading order gives the frame numbers: the first name becomes frame 0, the fourth frame 3.
    for (const char* name : {"ID_BIG_TIVVEL_RUNNING_001", "ID_BIG_TIVVEL_RUNNING_002",
                             "ID_BIG_TIVVEL_RUNNING_003", "ID_BIG_TIVVEL_RUNNING_004"})
        BigRunnerSprites->ResInstLoad(QLatin1String(name));

    // Until the first tick the box shows the first frame on the dialog's colour.
    QImage picture(BigRunnerWidth, BigRunnerHeight, QImage::Format_RGB32);
    // A QImage built from a size alone holds uninitialised pixels.
    picture.fill(buttonFace());
    {
        // The inner scope ends the painter before the image is handed on.
        QPainter painter(&picture);
        BigRunnerSprites->Draw(painter, 0, 0, 0);
    }
    TivvelImage->Assign(picture);
}

void TApieForma::FormShow()
{
    CentreOnScreen(*this);
    BigRunnerFrame = 0;
    // This runs at every showing, so without clearing, the two paragraphs would pile up.
    DescriptionMemo->clear();
    DescriptionMemo->appendPlainText(tr(FirstDescriptionLine));
    DescriptionMemo->appendPlainText(tr(SecondDescriptionLine));
    DescriptionMemo->moveCursor(QTextCursor::Start); // the reader starts at the top
    // Qt paints every window through an off-screen buffer already, so the character's repaint
    // every 100 ms does not flicker without anything more to switch on here.
    ApieTimer->start();
}

void TApieForma::FormClose()
{
    // The animation costs nothing while the box is hidden.
    ApieTimer->stop();
}

void TApieForma::ApieTimerTimer()
{
    {
        QPainter painter(&TivvelImage->Picture());
        // Erases the previous frame, which would otherwise show wherever the new sprite leaves
        // pixels untouched.
        painter.fillRect(QRect(0, 0, BigRunnerWidth, BigRunnerHeight), buttonFace());
        BigRunnerSprites->Draw(painter, 0, 0, BigRunnerFrame);
    }
    // Advancing after drawing gives 0, 1, 2, 3, 0 and so on, a full cycle every 400 ms.
    ++BigRunnerFrame;
    if (BigRunnerFrame > LastBigRunnerFrame)
        BigRunnerFrame = 0;
    TivvelImage->Refresh();
}

void TApieForma::OKButtonClick()
{
    // Closing hides the dialog, and the base class's hideEvent then calls FormClose, which stops
    // the timer.
    close();
}

void TApieForma::EmailLabelClick()
{
    OpenLink(QUrl(QStringLiteral("mailto:") + QStringLiteral(VANTRELL_CONTACT_EMAIL)), this,
             [] { ShowMessage(tr(MailClientFailure)); });
}

void TApieForma::wwwLabelClick()
{
    OpenLink(QUrl(QStringLiteral(VANTRELL_HOMEPAGE)), this, [] { ShowMessage(tr(WebBrowserFailure)); });
}
