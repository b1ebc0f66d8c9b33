/*
 * Shows a window with four tabs: the running version, the version line from the settings store,
 * the update stamps, and the machine's name and run times. The constructor creates the labels
 * first and then has the tab builders place them. Opening the window means building it, filling it
 * through carregar and only then showing it modally. The loading steps run in a fixed order, since
 * the update lookups use the module number that the identification step sets. The version is read
 * once and serves both the labels and the lookups.
 */
#include "session/financeiro_frminfo.h"

#include "core/db/relogio.h"
#include "core/db/versao.h"
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "session/info_dados.h"

#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::sessao {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// Procedure numbers of this window's short tags ("F574000" ...).
namespace proc {
// The numbers don't give the order of calls: loading runs MOSTRAR_DADOS (5) before MOSTRAR_OBJETOS
// (3).
constexpr int Form_Load = 0;
constexpr int IDENTIFICAR_FORMULARIO = 1;
constexpr int INICIAR_TELA = 2;
constexpr int MOSTRAR_OBJETOS = 3;
constexpr int BTOK_Click = 4;
constexpr int MOSTRAR_DADOS = 5;
} // namespace proc

// Started while the program loads, for the "running for" line.
const QElapsedTimer inicioPrograma = [] {
    QElapsedTimer t;
    // A QElapsedTimer that was never started is invalid and its elapsed() is undefined, so it is
    // started before it becomes the constant.
    t.start();
    return t;
}();

// Formats milliseconds as hours, minutes and seconds, dropping the fraction of a second. Hours are
// not wrapped into days: 90061000 ms is 90061 s and gives "25:01:01". Two digits are a minimum
// width, so 100 hours print with three.
QString duracao(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The information may be selected and copied.
constexpr ui::kit::Rotulo kCopiavel{.selecionavel = true};

QString notaDeCompilacao()
{
    // __DATE__ pads a one-digit day with a second space; simplified() reduces it to one so that
    // the text fits the "d" pattern. The date is fixed when this source file is compiled.
    const QDate data = QDate::fromString(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return QStringLiteral("ARVENTIS18 - FINANCEIRO - COMPILADO EM ") + texto::FORMATAR_DATA(data);
}

} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// Laying the labels out later moves them under their tab page, which becomes their parent. No
// values are loaded here; that is left to carregar.
FINANCEIRO_FRMINFO::FINANCEIRO_FRMINFO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 574, sessao, pai, ui::FormaEtiqueta::Compacta),
      TABINFO(new QTabWidget(this)),
      LBLMAJOR(kit::rotulo(this, "LBLMAJOR", kCopiavel)),
      LBLMINOR(kit::rotulo(this, "LBLMINOR", kCopiavel)),
      LBLREVISION(kit::rotulo(this, "LBLREVISION", kCopiavel)),
      LBLINFOSISTEMA(kit::rotulo(this, "LBLINFOSISTEMA", kCopiavel)),
      LBLUTC(kit::rotulo(this, "LBLUTC", kCopiavel)),
      LBLTIPO(kit::rotulo(this, "LBLTIPO", kCopiavel)),
      LBLVERSAOSIS(kit::rotulo(this, "LBLVERSAOSIS", kCopiavel)),
      // Names with accents: the kit names in Latin-1 only.
      LBLDATAHORA_ATUALIZAÇÃO_SISTEMA(ui::nomeado(kit::legenda(this, QString(), nullptr, kCopiavel),
                                                  QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA"))),
      LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC(ui::nomeado(kit::legenda(this, QString(), nullptr, kCopiavel),
                                                     QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC"))),
      LBLCOMPUTADOR(kit::rotulo(this, "LBLCOMPUTADOR", kCopiavel)),
      LBLPcTime(kit::rotulo(this, "LBLPcTime", kCopiavel)),
      LBLSysTime(kit::rotulo(this, "LBLSysTime", kCopiavel)),
      LBLLoadTime(kit::rotulo(this, "LBLLoadTime", kCopiavel)),
      Command1(kit::botao(this, "Command1", QStringLiteral("CONSULTAR OCC"))),
      Command2(kit::botao(this, "Command2", QStringLiteral("CONSULTAR OCF"))),
      BTOK(kit::botao(this, "BTOK", QStringLiteral("OK")))
{
    setWindowTitle(QStringLiteral("INFORMAÇOES DO SISTEMA ARVENTIS"));
    resize(640, 420);
    TABINFO->setObjectName(QStringLiteral("TABINFO"));
    CMBSEL->hide(); // no action list

    // The order of the addTab calls sets the indexes: this tab is index 0, the one MOSTRAR_OBJETOS
    // selects.
    TABINFO->addTab(montarAbaSistema(), QStringLiteral("ARVENTIS18"));
    TABINFO->addTab(montarAbaSisOperacional(), QStringLiteral("Sis Operacional"));
    TABINFO->addTab(montarAbaAtualizacao(), QStringLiteral("Atualização"));
    TABINFO->addTab(montarAbaDetalhes(), QStringLiteral("+Detalhes"));

    // The purchase-order queries belong to screens still to come.
    Command1->setEnabled(false);
    Command2->setEnabled(false);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(Command1);
    rodape->addWidget(Command2);
    // The stretch takes the spare width, which keeps OK at the far end from the two query buttons.
    rodape->addStretch(1);
    rodape->addWidget(BTOK);

    // The new variable is already in scope in its own initialiser and hides the method of the same
    // name, so the call needs this->.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABINFO, 1);
    corpo->addLayout(rodape);

    connect(BTOK, &QPushButton::clicked, this,
            [this] { guardar(proc::BTOK_Click, QStringLiteral("BTOK_Click"), [this] { accept(); }); });
}

// The version is made of three labels with fixed dots between them, so MOSTRAR_DADOS can set each
// number by itself; 18, 2 and 7 read as 18.2.7.
QWidget *FINANCEIRO_FRMINFO::montarAbaSistema()
{
    auto *aba = new QWidget(this);
    auto *g = new QGridLayout(aba);
    auto *versao = new QHBoxLayout;
    versao->addWidget(LBLMAJOR);
    versao->addWidget(kit::legenda(aba, QStringLiteral(".")));
    versao->addWidget(LBLMINOR);
    versao->addWidget(kit::legenda(aba, QStringLiteral(".")));
    versao->addWidget(LBLREVISION);
    versao->addStretch(1);
    // Starts from a copy of the label's own font, so only the weight changes and family and size
    // stay.
    QFont destaque = LBLMAJOR->font();
    destaque.setBold(true);
    for (QLabel *l : {LBLMAJOR, LBLMINOR, LBLREVISION})
        l->setFont(destaque);
    g->addWidget(kit::legenda(aba, QStringLiteral("Versão do Sistema ")), 0, 0);
    g->addLayout(versao, 0, 1);
    LBLINFOSISTEMA->setWordWrap(true);
    // The build note has no caption of its own, so it spans both columns.
    g->addWidget(LBLINFOSISTEMA, 1, 0, 1, 2);
    g->addWidget(kit::legenda(aba, QStringLiteral("UTC")), 2, 0);
    g->addWidget(LBLUTC, 2, 1);
    g->addWidget(kit::legenda(aba, QStringLiteral("ACESSO")), 3, 0);
    g->addWidget(LBLTIPO, 3, 1);
    // The report count and the database version below are fixed texts; they change only by an edit
    // here.
    g->addWidget(kit::legenda(aba, QStringLiteral("Relatorios ")), 4, 0);
    g->addWidget(kit::legenda(aba, QStringLiteral("30")), 4, 1);
    g->addWidget(kit::legenda(aba, QStringLiteral("  Banco Dados -MYSQL")), 5, 0);
    g->addWidget(kit::legenda(aba, QStringLiteral("5.5-025")), 5, 1);
    g->addWidget(kit::legenda(aba, QStringLiteral("ATUALIZAÇÃO DO SISTEMA")), 6, 0, 1, 2);
    g->setColumnStretch(1, 1);
    // Row 7 lies after the last used row and takes the spare height, which keeps the rows above
    // together at the top.
    g->setRowStretch(7, 1);
    return aba;
}

QWidget *FINANCEIRO_FRMINFO::montarAbaSisOperacional()
{
    auto *aba = new QWidget(this);
    auto *f = new QFormLayout(aba);
    f->addRow(QStringLiteral("VERSAOSIS"), LBLVERSAOSIS);
    return aba;
}

// In the grid, column 0 holds the captions, column 1 the stamp found for the module and column 2
// the stamp found for this workstation.
QWidget *FINANCEIRO_FRMINFO::montarAbaAtualizacao()
{
    auto *aba = new QWidget(this);
    auto *quadro = kit::quadro(aba, nullptr, QStringLiteral("Atualização do Sistema"));
    auto *g = new QGridLayout(quadro);
    g->addWidget(kit::legenda(quadro, QStringLiteral("SISTEMA")), 0, 1);
    g->addWidget(kit::legenda(quadro, QStringLiteral("COMPUTADOR")), 0, 2);
    g->addWidget(kit::legenda(quadro, QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-RELATORIOS")), 1, 0);
    g->addWidget(kit::legenda(quadro, QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-BANCO DE DADOS")), 2, 0);
    g->addWidget(kit::legenda(quadro, QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-SISTEMA")), 3, 0);
    g->addWidget(LBLDATAHORA_ATUALIZAÇÃO_SISTEMA, 3, 1);
    g->addWidget(LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC, 3, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    auto *v = new QVBoxLayout(aba);
    v->addWidget(quadro);
    v->addWidget(kit::legenda(aba, QStringLiteral("Para Mais Informaçoes - Consulte o Painel de AJUDA ")));
    v->addStretch(1);
    return aba;
}

QWidget *FINANCEIRO_FRMINFO::montarAbaDetalhes()
{
    auto *aba = new QWidget(this);
    auto *f = new QFormLayout(aba);
    f->addRow(QStringLiteral("COMPUTADOR"), LBLCOMPUTADOR);
    // These rows have no separate caption, because MOSTRAR_DADOS writes caption and value into the
    // same label; a row with a single widget spans the whole form.
    f->addRow(LBLPcTime);
    f->addRow(LBLSysTime);
    f->addRow(LBLLoadTime);
    return aba;
}

// Each step goes through its own guardar with its own number and name, nested in those of
// INICIAR_TELA and Form_Load. A step added here needs its own number in proc as well.
void FINANCEIRO_FRMINFO::carregar()
{
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        LBLPROCESSO = modo::INICIAR.toString();
        guardar(proc::INICIAR_TELA, QStringLiteral("INICIAR_TELA"), [this] {
            guardar(proc::IDENTIFICAR_FORMULARIO, QStringLiteral("IDENTIFICAR_FORMULARIO"),
                    [this] { IDENTIFICAR_FORMULARIO(); });
            guardar(proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
            guardar(proc::MOSTRAR_OBJETOS, QStringLiteral("MOSTRAR_OBJETOS"), [this] { MOSTRAR_OBJETOS(); });
        });
    });
}

void FINANCEIRO_FRMINFO::IDENTIFICAR_FORMULARIO()
{
    // Must stay numeric text, because both update lookups convert it to an integer.
    LBLCMS = QStringLiteral("3");
    identificarProcedimento();
}

void FINANCEIRO_FRMINFO::MOSTRAR_DADOS()
{
    // Started before anything else, so that the load time on the last line includes both database
    // lookups.
    QElapsedTimer carga;
    carga.start();
    // Date and time come from a single reading; two readings could fall on either side of midnight
    // and give a wrong pair.
    const QDateTime agora = db::agora();
    LBLUTC->setText(db::FORMATAR_DATAHORA_UTC(texto::FORMATAR_DATA(agora.date()),
                                                 agora.time().toString(QStringLiteral("HH:mm:ss"))));
    LBLCOMPUTADOR->setText(sessao().computador);
    const db::Versao versao = db::versaoPrograma();
    LBLMAJOR->setText(QString::number(versao.maior));
    LBLMINOR->setText(QString::number(versao.menor));
    LBLREVISION->setText(QString::number(versao.rev));
    LBLINFOSISTEMA->setText(notaDeCompilacao());
    LBLVERSAOSIS->setText(linhaVersaoSistema());
    // The monotonic clock counts from the computer's start.
    LBLPcTime->setText(QStringLiteral("Computador ligado há: ") + duracao(carga.msecsSinceReference()));
    LBLSysTime->setText(QStringLiteral("Programa executando há: ") + duracao(inicioPrograma.elapsed()));
    // This label and the next stay empty when the lookup finds no row for the running version.
    LBLDATAHORA_ATUALIZAÇÃO_SISTEMA->setText(atualizacaoDoModulo(versao, LBLCMS));
    LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC->setText(atualizacaoDoComputador(versao, LBLCMS, sessao().cCUARV));
    // Must remain the last step, or the work after it would be left out of the measured time.
    LBLLoadTime->setText(QStringLiteral("Tempo de carregamento: %1 ms").arg(carga.elapsed()));
}

void FINANCEIRO_FRMINFO::MOSTRAR_OBJETOS()
{
    TABINFO->setCurrentIndex(0);
    // A fixed word, not read from the session.
    LBLTIPO->setText(QStringLiteral("LOCAL"));
}

// The window is filled before it is shown, so it opens with its values in place. It deletes itself
// on closing, so the pointer must not be used after abrirModal.
void abrirFinanceiroFrmInfo(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMINFO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->carregar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::sessao
