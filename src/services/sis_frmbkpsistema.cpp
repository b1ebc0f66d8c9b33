#include "services/sis_frmbkpsistema.h"

#include "core/db/configuracao_ini.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "services/execucao_dump.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

constexpr qint32 kCfs = 214;
constexpr qint32 kPassoBackup = 2040;

// This screen numbers its procedures its own way.
constexpr int BtSair_Click_ = 8;
constexpr int Dir1_Change_ = 9;
constexpr int BTSALVAR_Click_ = 11;
constexpr int BTCancel_Click_ = 12;

class DialogoPasta final : public EscolhaPasta {
public:
    QString escolher(QWidget *pai, const QString &inicio) override
    {
        return QFileDialog::getExistingDirectory(pai, QStringLiteral("SELECIONE A PASTA OU DIRETORIO"), inicio);
    }
};

EscolhaPasta *&escolhaInstalada()
{
    static EscolhaPasta *escolha = nullptr;
    return escolha;
}

// The business database as its connection reads it: the server, user and
// unscrambled password of the "ARVENTIS" settings, and the database they name.
std::optional<ParametrosDump> parametrosDoBanco(QString &falha)
{
    const QString arquivo = db::arquivoDaConexao(QStringLiteral("ARVENTIS"));
    if (arquivo.isEmpty() || !db::lerArquivoIni(arquivo)) {
        const QString motivo = db::erroUltimaLeituraIni();
        falha = QStringLiteral("AS CONFIGURAÇÕES DA CONEXÃO ARVENTIS NÃO FORAM ENCONTRADAS")
            + (motivo.isEmpty() ? QString() : QStringLiteral(" >> ") + motivo);
        return std::nullopt;
    }
    const db::EstadoIni &e = db::estadoIni();
    ParametrosDump p;
    p.programa = programaDump();
    p.servidor = e.servidor;
    p.porta = e.porta;
    p.usuario = e.usuario;
    p.senha = e.senha;
    p.banco = e.banco;
    return p;
}

} // namespace

EscolhaPasta &EscolhaPasta::atual()
{
    static DialogoPasta dialogo;
    EscolhaPasta *instalada = escolhaInstalada();
    return instalada ? *instalada : dialogo;
}

void EscolhaPasta::instalar(EscolhaPasta *escolha)
{
    escolhaInstalada() = escolha;
}

SIS_FRMBKPSISTEMA::SIS_FRMBKPSISTEMA(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMBKPSISTEMA"));
    setWindowTitle(QStringLiteral("BACK UP DO SISTEMA"));
    renomearProcedimento(ui::proc::CARREGAR_COMBO, etiqueta(5), QStringLiteral("CARREGAR_COMBO"));
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, etiqueta(4), QStringLiteral("MOSTRAR_DADOS"));
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(7), QStringLiteral("MOSTRAR_BOTOES"));
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(13), QStringLiteral("CMBSEL_Click"));

    BTCancel = kit::botao(corpo(), "BTCancel", QStringLiteral("&Cancelar"));
    BTSALVAR = kit::botao(corpo(), "BTSALVAR", QStringLiteral("Salvar"));
    BTSAIR = kit::botao(corpo(), "BTSAIR", QStringLiteral("SAIR"));
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTCancel, BTSALVAR, BTSAIR}) {
        b->setMinimumSize(66, 66);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    rotuloSelecao = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO");
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(rotuloSelecao, 0, 0, 1, 2);
    linhaAcao()->removeWidget(CMBSEL); // the action combo lives in this frame here
    opcao->addWidget(CMBSEL, 1, 0);
    opcao->addWidget(LBLAJUDA, 1, 1);
    opcao->addWidget(CMBOPCAO, 2, 0);
    opcao->setColumnStretch(1, 1);

    GRIDDADOS = ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS");

    FRADADOS = kit::quadro(corpo(), "FRADADOS");
    auto *instrucao = kit::legenda(
        FRADADOS,
        QStringLiteral("SELECIONE AS OPÇOES DE BACKUP ,INFORME O DIRETORIO ONDE O BACKUP SERA ARMAZENADO E TECLE "
                       "SALVAR PRA DAR INICIO AO PROCESSO"),
        nullptr, {.moldura = kit::Moldura::Painel, .quebra = true});
    instrucao->setAutoFillBackground(true);
    instrucao->setStyleSheet(QStringLiteral("background-color: #000080; color: white; padding: 6px;"));
    Dir1 = kit::botao(FRADADOS, "Dir1", QStringLiteral("Escolher pasta..."));
    LBLBACKUP = kit::valor(FRADADOS, "LBLBACKUP");
    auto *dados = new QGridLayout(FRADADOS);
    dados->addWidget(instrucao, 0, 0, 1, 2);
    dados->addWidget(Dir1, 1, 0);
    dados->addWidget(LBLBACKUP, 1, 1);
    dados->setColumnStretch(1, 1);
    dados->setRowStretch(2, 1);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addLayout(botoes);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(FRADADOS, 1);

    aoClicarBotao(Dir1, Dir1_Change_, QStringLiteral("Dir1_Change"), [this] {
        const QString inicio = LBLBACKUP->text().isEmpty() ? QDir::homePath() : LBLBACKUP->text();
        const QString pasta = EscolhaPasta::atual().escolher(this, inicio);
        if (!pasta.isEmpty()) {
            LBLBACKUP->setText(QDir::toNativeSeparators(pasta));
            Dir1_Change();
        }
    });
    aoClicarBotao(BTSALVAR, BTSALVAR_Click_, QStringLiteral("BTSALVAR_Click"), [this] { BTSALVAR_Click(); });
    aoClicarBotao(BTCancel, BTCancel_Click_, QStringLiteral("BTCancel_Click"), [this] { BTCancel_Click(); });
    aoClicarBotao(BTSAIR, BtSair_Click_, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        resize(740, 547);
        LBLFORMULARIO = QStringLiteral("BACKUP ARVENTIS");
        LBLPROCESSO = modo::INICIAR.toString();
    });
}

SIS_FRMBKPSISTEMA::~SIS_FRMBKPSISTEMA()
{
    desligarControles();
}

ExecucaoDump *SIS_FRMBKPSISTEMA::dumpEmAndamento() const
{
    return dump_ && dump_->emAndamento() ? dump_.data() : nullptr;
}

void SIS_FRMBKPSISTEMA::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    preencherAcoes();
}

void SIS_FRMBKPSISTEMA::MOSTRAR_BOTOES()
{
    BTSALVAR->hide();
    BTCancel->hide();
    BTSAIR->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        BTSAIR->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        BTSAIR->show();
        BTCancel->show();
    }
}

void SIS_FRMBKPSISTEMA::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRADADOS, GRIDDADOS})
        w->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE BACKUP"));
        GRIDDADOS->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A PASTA OU DIRETORIO"));
        FRADADOS->show();
    }
}

void SIS_FRMBKPSISTEMA::Dir1_Change()
{
    BTSALVAR->show();
}

void SIS_FRMBKPSISTEMA::BTSALVAR_Click()
{
    if (PSE != kPassoBackup)
        return;
    // Two dumps of one screen would race on one file.
    if (dumpEmAndamento()) {
        ui::MSG(QStringLiteral("O BACKUP INICIADO NESTA TELA AINDA ESTÁ EM ANDAMENTO ,AGUARDE O SEU TÉRMINO"),
                QString(), this);
        return;
    }
    QString falha;
    std::optional<ParametrosDump> p = parametrosDoBanco(falha);
    if (!p) {
        ui::MSG(falha, QString(), this);
        return;
    }
    p->pasta = QDir::fromNativeSeparators(LBLBACKUP->text());
    // Owned by the application, not the screen: leaving the screen does not stop the backup.
    auto *dump = new ExecucaoDump(QCoreApplication::instance());
    const QString recusa = dump->iniciar(*p);
    if (!recusa.isEmpty()) {
        delete dump;
        ui::MSG(recusa, QString(), this);
        return;
    }
    dump_ = dump;
    QPointer<SIS_FRMBKPSISTEMA> tela(this);
    connect(dump, &ExecucaoDump::terminou, dump, [dump, tela](const QString &erro) {
        // A backup that went well says nothing; one that failed says why.
        if (!erro.isEmpty())
            ui::MSG(erro, QString(), tela.data());
        dump->deleteLater();
    });
}

void SIS_FRMBKPSISTEMA::BTCancel_Click()
{
    reiniciarEm(modo::INICIAR);
}

void SIS_FRMBKPSISTEMA::BtSair_Click()
{
    reject();
}

void abrirSisFrmBkpSistema(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMBKPSISTEMA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
