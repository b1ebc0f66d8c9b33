#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"

#include "checks/cadastro.h"
#include "checks/status_etapas.h"
#include "core/db/status.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/exibicao_titular.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;

namespace {

// Guard procedure numbers of this screen.
namespace proc {
constexpr int CmbOpcao_Click = 10;
constexpr int MOSTRAR_STATUS_CLIENTE = 13;
constexpr int CMBPARCELA_SERV_Click = 31;
constexpr int CMBPARCELA_COM_Click = 32;
constexpr int CMBFAT_COM_Click = 33;
constexpr int CMBFAT_SERV_Click = 34;
constexpr int CMBFATURAMENTO_Click = 35;
constexpr int CMBTIPO_OPFI_COM_Click = 40;
constexpr int CMBFORMA_OPFI_COM_Click = 41;
constexpr int CMBPRAZO_OPFI_COM_Click = 42;
constexpr int CMBOPERACAO_FINANCEIRA_COM_Click = 43;
constexpr int MOSTRAR_FRACONTA_CORRENTE_COM = 44;
constexpr int CMBCTACORRENTE_COM_Click = 45;
constexpr int CMBFORMA_OPFI_SERV_Click = 47;
constexpr int CMBPRAZO_OPFI_SERV_Click = 48;
constexpr int CMBOPERACAO_FINANCEIRA_SERV_Click = 49;
constexpr int MOSTRAR_FRACONTA_CORRENTE_SERV = 50;
constexpr int CMBCTACORRENTE_SERV_Click = 51;
constexpr int LBLNOMECTA_CORRENTE_COM_Click = 52;
constexpr int LBLNOMECTA_CORRENTE_SERV_Click = 53;
constexpr int GRAVAR_SIS_RS_CLIENTE_FINANCEIRO = 54;
constexpr int BtExcluir_Click = 105;
} // namespace proc

const QString kTituloValidacao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
const QString kImprimir = QStringLiteral("IMPRIMIR");
const QString kNaoImprime = QStringLiteral("NÃO IMPRIME");
const QString kTfop1 = QStringLiteral("1-CODIGO-PN CLIENTE");
const QString kTfop2 = QStringLiteral("2-FAMILIA DE PRODUTOS");
const QString kContaCorrente = QStringLiteral("CONTA CORRENTE");

QLabel *rotulo(QWidget *pai, const char *nome)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QComboBox *lista(QWidget *pai, const QString &nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setMinimumContentsLength(18);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QString sufixado(const char *nome, const char *sufixo)
{
    return QString::fromLatin1(nome) + u'_' + QString::fromLatin1(sufixo);
}

void encher(QComboBox *c, const std::vector<ItemCatalogo> &itens)
{
    c->clear();
    for (const ItemCatalogo &i : itens)
        c->addItem(i.nome, i.codigo);
    c->setCurrentIndex(-1);
}

// Chooses the stored key; a key the list lacks is shown all the same.
void mostrarItem(QComboBox *c, const db::Campo &codigo, const db::Campo &nome)
{
    if (!codigo) {
        c->setCurrentIndex(-1);
        return;
    }
    const qint32 k = codigo->toInt();
    int i = c->findData(k);
    if (i < 0) {
        c->addItem(nome.value_or(QString()), k);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

std::optional<qint32> chave(const QComboBox *c)
{
    if (c->currentIndex() < 0)
        return std::nullopt;
    return c->currentData().toInt();
}

std::optional<qint32> chaveOuNada(qint32 k)
{
    return k != 0 ? std::optional<qint32>(k) : std::nullopt;
}

std::optional<qint32> inteiro(const db::Campo &c)
{
    bool ok = false;
    const qint32 v = c ? c->toInt(&ok) : 0;
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

QString texto(const db::Campo &c)
{
    return c.value_or(QString());
}

// The operations that take a movement account, and those that also print bank
// slips; with instalments only the bank slip and the special operation do.
bool operacaoComConta(const SeletorOperacao *s)
{
    const qint32 op = s->escolha().OPFI;
    if (s->parcelado())
        return op == 3 || op == 15;
    return op == 3 || op == 10 || op == 11 || op == 12 || op == 15;
}

bool operacaoComBoleto(const SeletorOperacao *s)
{
    const qint32 op = s->escolha().OPFI;
    return s->parcelado() ? op == 3 || op == 15 : op == 3;
}

// A label that reacts to a click, for the account name that leads back to the choice.
class RotuloClicavel final : public QObject {
public:
    RotuloClicavel(QLabel *l, std::function<void()> acao) : QObject(l), acao_(std::move(acao))
    {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            acao_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> acao_;
};

} // namespace

FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::FINANCEIRO_FRMCADASTRO_CLIENTE_FIN(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 359, sessao, pai), LBLAJUDA(rotulo(this, "LBLAJUDA")),
      FRAOPCAO(nomeado(new QGroupBox(QStringLiteral("SELECIONE"), this), "FRAOPCAO")),
      CMBOPCAO(lista(this, QStringLiteral("CMBOPCAO"))),
      FRAORDEN(nomeado(new QGroupBox(QStringLiteral("ORDENAR POR"), this), "FRAORDEN")),
      CMBORDENAR(lista(this, QStringLiteral("CMBORDENAR"))),
      PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAOSOCIAL(nomeado(new QGroupBox(this), "FRARAZAOSOCIAL")), LBLTIPORAZAO(rotulo(this, "LBLTIPORAZAO")),
      LBLRAZAOSOCIAL(rotulo(this, "LBLRAZAOSOCIAL")), LBLCNPJCPF(rotulo(this, "LBLCNPJCPF")),
      LBLIERG(rotulo(this, "LBLIERG")), LBLENDERECO(rotulo(this, "LBLENDERECO")), LBLNUMERO(rotulo(this, "LBLNUMERO")),
      LBLCOMPLEMENTO(rotulo(this, "LBLCOMPLEMENTO")), LBLBAIRRO(rotulo(this, "LBLBAIRRO")),
      LBLCIDADE(rotulo(this, "LBLCIDADE")), LBLUFDESTINO(rotulo(this, "LBLUFDESTINO")), LBLCEP(rotulo(this, "LBLCEP")),
      LBLddd(rotulo(this, "LBLddd")), LBLTELEFONE(rotulo(this, "LBLTELEFONE")), LBLEMAIL(rotulo(this, "LBLEMAIL")),
      LBLCONTATO_PRINCIPAL(rotulo(this, "LBLCONTATO_PRINCIPAL")), LBLANALISE(rotulo(this, "LBLANALISE")),
      FRAGERAL(nomeado(new QGroupBox(this), "FRAGERAL")), CMBFATURAMENTO(lista(this, QStringLiteral("CMBFATURAMENTO"))),
      FRAFATSERVICO(nomeado(new QGroupBox(QStringLiteral("FATURAMENTO DE SERVIÇO"), this), "FRAFATSERVICO")),
      OPT1NFSe_1NFSe(nomeado(new QRadioButton(QStringLiteral("NFSe-NOTA DE SERVIÇO -FATURAR - NOTA DE SERVIÇO ANEXADA"),
                                              this),
                             "OPT1NFSe_1NFSe")),
      OPTNFSe_nNFSe(nomeado(
          new QRadioButton(QStringLiteral("NFSe-NOTA DE SERVIÇO -FATURAR - NOTA DE SERVIÇO NÃO ANEXADA"), this),
          "OPTNFSe_nNFSe")),
      OPTNFIND(nomeado(
          new QRadioButton(QStringLiteral("FATURADO POR INDUSTRIALIZAÇÃO-NOTA FISCAL DE SAIDA E FATURA"), this),
          "OPTNFIND")),
      FRAOUTRASINFO(nomeado(new QGroupBox(this), "FRAOUTRASINFO")),
      FRAMOSTRA(nomeado(new QGroupBox(QStringLiteral("STATUS DO CLIENTE"), this), "FRAMOSTRA")),
      LBLSPS(rotulo(this, "LBLSPS")), LBLSTATUSARVENTIS(rotulo(this, "LBLSTATUSARVENTIS")),
      LBLSTATUSPARADO(rotulo(this, "LBLSTATUSPARADO")),
      CHKConPGTO(nomeado(
          new QCheckBox(QStringLiteral("ATIVAR PREVISAO DE PAGAMENTO-CLIENTE OFERECE O SERVIÇO DE PREVPAG "), this),
          "CHKConPGTO"))
{
    setWindowTitle(QStringLiteral("FINANCEIRO - CADASTRO DE CLIENTES"));
    resize(1000, 720);
    move(0, 0);
    linhaAcao()->insertWidget(1, LBLAJUDA);

    // The search panel: the mode box (only "DIRETO GRID"), the order and the party search.
    CMBOPCAO->addItem(QStringLiteral("DIRETO GRID"));
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    auto *lo = new QHBoxLayout(FRAORDEN);
    lo->addWidget(CMBORDENAR);
    auto *op = new QGridLayout(FRAOPCAO);
    op->addWidget(CMBOPCAO, 0, 0);
    op->addWidget(FRAORDEN, 0, 1);
    op->setColumnStretch(2, 1);
    op->addWidget(PESQUISA, 1, 0, 1, 3);
    op->setRowStretch(1, 1);
    PESQUISA->definirRegistro(partes::RegistroPartes::clientes());
    partes::ProcedimentosPesquisa pp;
    pp.carregar = 30;
    pp.ajustar = 29;
    pp.escolher = 15;
    pp.teclaPesquisa = 25;
    pp.mudancaPesquisa = 24;
    pp.opcaoFim = 17;
    pp.opcaoQualquerParte = 18;
    pp.opcaoComeco = 19;
    PESQUISA->vincular(this, pp);
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDDADOS_Click(p); });
    connect(CMBORDENAR, &QComboBox::currentIndexChanged, this, [this] {
        PESQUISA->definirOrdem(CMBORDENAR->currentText() == u"CODIGO" ? partes::OrdemPartes::Codigo
                                   : CMBORDENAR->currentText() == u"NOME" ? partes::OrdemPartes::Nome
                                                                          : partes::OrdemPartes::Nenhuma);
    });

    // Tab 0: the client's register data and credit position.
    {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(FRARAZAOSOCIAL);
        v->addStretch(1);
        QFormLayout *f = montarQuadroTitular(FRARAZAOSOCIAL, RotulosTitular::daTela(this),
                                             QStringLiteral("CNPJ/CPF .:"), QStringLiteral("I.E/RG .:"));
        f->addRow(QStringLiteral("ANALISE DE CREDITO:"), LBLANALISE);
        TABGERAL->addTab(pagina, QStringLiteral("Dados Cliente-Analise"));
    }
    // Tab 1: the billing model.
    {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(FRAGERAL);
        v->addStretch(1);
        auto *f = new QFormLayout(FRAGERAL);
        f->addRow(QStringLiteral("TIPO DE FATURAMENTO"), CMBFATURAMENTO);
        TABGERAL->addTab(pagina, QStringLiteral("Faturamento Geral"));
    }
    montarLado(SERV, LadoCliente::Servico, "SERV");
    montarLado(COM, LadoCliente::Comercio, "COM");
    // Tab 4: status and payment forecast.
    {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(FRAOUTRASINFO);
        v->addStretch(1);
        auto *o = new QVBoxLayout(FRAOUTRASINFO);
        o->addWidget(FRAMOSTRA);
        o->addWidget(CHKConPGTO);
        auto *g = new QGridLayout(FRAMOSTRA);
        static const char *const nomes[] = {"LBLMS_RESTRICAO", "LBLMS_BASICO",   "LBLMS_FISCAL",    "LBLMS_FIN",
                                            "LBLMS_SERVICO",   "LBLMS_COMERCIO", "LBLMS_MARKETING", "LBLMS_RELACIONAMENTO"};
        static const char *const legendas[] = {"RESTRIÇÃO", "CADASTRO BASICO", " FISCAL",    " FINANCEIRO",
                                               "SERVICO",   "COMERCIO",        " MARKETING", "RELACIONAMENTO"};
        for (int i = 0; i < 8; ++i) {
            luzes[i] = nomeado(new QLabel(FRAMOSTRA), nomes[i]);
            luzes[i]->setFixedSize(18, 18);
            luzes[i]->setAutoFillBackground(true);
            g->addWidget(luzes[i], i / 4 * 2, (i % 4) * 2);
            g->addWidget(new QLabel(QString::fromUtf8(legendas[i]), FRAMOSTRA), i / 4 * 2, (i % 4) * 2 + 1);
        }
        g->addWidget(LBLSPS, 4, 0);
        g->addWidget(LBLSTATUSARVENTIS, 4, 1, 1, 7);
        g->addWidget(LBLSTATUSPARADO, 5, 1, 1, 7);
        TABGERAL->addTab(pagina, QStringLiteral("Outras Informaçoes "));
    }

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO, 1);
    corpo->addWidget(TABGERAL, 3);

    ligarLado(COM);
    ligarLado(SERV);
    connect(CMBFATURAMENTO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBFATURAMENTO_Click, QStringLiteral("CMBFATURAMENTO_Click"), [this] { CMBFATURAMENTO_Click(); });
    });
    OPT1NFSe_1NFSe->setChecked(true);

    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA,
                    Botao::BTSAIR})
        botao(b);
    botao(Botao::BtExcluir)->setToolTip(QStringLiteral("EXCLUI O ITEM SELECIONADO"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click "), [this] { BtExcluir_Click(); });
    });
}

FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::~FINANCEIRO_FRMCADASTRO_CLIENTE_FIN() = default;

int FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::numero(const LadoFichaCliente &l, int comercio, int servico) const
{
    return l.lado == LadoCliente::Comercio ? comercio : servico;
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::montarLado(LadoFichaCliente &l, LadoCliente lado, const char *sx)
{
    const bool servico = lado == LadoCliente::Servico;
    l.lado = lado;
    l.ABA = new QWidget(TABGERAL);
    l.TABFINANCEIRO = new QTabWidget(l.ABA);
    l.TABFINANCEIRO->setObjectName(sufixado("TABFINANCEIRO", sx));
    auto *va = new QVBoxLayout(l.ABA);
    va->addWidget(l.TABFINANCEIRO);
    const QString sufixo = QString::fromLatin1(sx);
    const auto grupo = [&](const char *nome, const QString &titulo) {
        auto *g = new QGroupBox(titulo, l.ABA);
        g->setObjectName(sufixado(nome, sx));
        return g;
    };
    const auto rot = [&](const char *nome) {
        auto *r = new QLabel(l.ABA);
        r->setObjectName(sufixado(nome, sx));
        return r;
    };

    // Fiscal: the order-unification choice (kept by nothing) and, for services, the invoicing kind.
    {
        auto *pagina = new QWidget(l.TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        l.FRAFATFISCAL = grupo("FRAFATFISCAL", QString());
        auto *f = new QVBoxLayout(l.FRAFATFISCAL);
        l.OPTUPLI_S = new QRadioButton(
            QStringLiteral("PERMITI UNIFICAR PED.CLIENTE(OCC)- 1 NOTA -VARIAS OC -- OCC DADOS ADICIONAL DO PRODUTO"),
            l.FRAFATFISCAL);
        l.OPTUPLI_S->setObjectName(QStringLiteral("OPTUPLI_%1_S").arg(sufixo));
        l.OPTUPLI_N = new QRadioButton(QStringLiteral("EMITIR NOTA FISCAL POR ORDEM DE COMPRA-OCC(PEDIDO CLIENTE) NOS "
                                                      "DADOS ADICIONAIS DA NOTA"),
                                       l.FRAFATFISCAL);
        l.OPTUPLI_N->setObjectName(QStringLiteral("OPTUPLI_%1_N").arg(sufixo));
        l.OPTUPLI_N->setChecked(true);
        f->addWidget(l.OPTUPLI_S);
        f->addWidget(l.OPTUPLI_N);
        if (servico) {
            auto *fs = new QVBoxLayout(FRAFATSERVICO);
            const auto explicar = [&](QRadioButton *o, const QString &texto) {
                fs->addWidget(o);
                auto *e = new QLabel(texto, FRAFATSERVICO);
                e->setWordWrap(true);
                e->setIndent(24);
                fs->addWidget(e);
            };
            explicar(OPT1NFSe_1NFSe,
                     QStringLiteral("Neste tipo de faturamento o Serviço e Relaizado e entregue ao Cliente Junto com  a "
                                    "NFSe , para cada NFS sera emitida uma  NFSe ou seja  1NFSe-1NFS"));
            explicar(OPTNFSe_nNFSe,
                     QStringLiteral("Neste tipo de faturamento o Serviço e Relaizado e entregue ao Cliente e Cobrado no "
                                    "prazo acertado ,atraves de uma unica NFSe ou seja  1NFSe-nNFS"));
            explicar(OPTNFIND, QStringLiteral("Neste tipo de faturamento o Serviço e Cobrado Junto Com a Devolução do "
                                              "Material em Uma NF INDUSTRIALIZAÇÃO"));
            f->addWidget(FRAFATSERVICO);
        }
        v->addWidget(l.FRAFATFISCAL);
        v->addStretch(1);
        l.TABFINANCEIRO->addTab(pagina, servico ? QStringLiteral("Faturamento-Fiscal-Serv")
                                                : QStringLiteral("Faturamento-Fiscal-Com"));
    }
    // Collection: billing type, payment, instalments, bank slip, account.
    {
        auto *pagina = new QWidget(l.TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        l.FRAFINANCEIRO = new QGroupBox(pagina);
        l.FRAFINANCEIRO->setObjectName(servico ? QStringLiteral("FRAFINANCEIRO_SERVICO")
                                               : QStringLiteral("FRAFINANCEIRO_COMERCIO"));
        auto *g = new QGridLayout(l.FRAFINANCEIRO);
        auto *fat = grupo("FRAFAT", QStringLiteral("VENDAS - COMERCIO -SERVIÇO"));
        fat->setObjectName(QStringLiteral("FRAFAT") + sufixo);
        l.CMBFAT = lista(fat, sufixado("CMBFAT", sx));
        (new QHBoxLayout(fat))->addWidget(l.CMBFAT);
        g->addWidget(fat, 0, 0, 1, 2);

        ConfiguracaoSeletor cfg;
        cfg.lado = Lado::Receita;
        cfg.perfil = PerfilSeletor::FichaCliente;
        cfg.servico = servico;
        cfg.layoutProprio = false;
        static const char *const nomesCom[] = {"CMBTIPO_OPFI_COM", "CMBFORMA_OPFI_COM", "CMBOPERACAO_FINANCEIRA_COM",
                                               "CMBPARCELA_COM", "CMBPRAZO_OPFI_COM"};
        static const char *const nomesServ[] = {"CMBTIPO_OPFI_SERV", "CMBFORMA_OPFI_SERV",
                                                "CMBOPERACAO_FINANCEIRA_SERV", "CMBPARCELA_SERV", "CMBPRAZO_OPFI_SERV"};
        const char *const *n = servico ? nomesServ : nomesCom;
        cfg.nomes = {n[0], n[1], n[2], n[3], n[4]};
        l.seletor = new SeletorOperacao(cfg, l.ABA);
        l.FRAOPFI_OPERACAO = grupo("FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"));
        auto *fo = new QFormLayout(l.FRAOPFI_OPERACAO);
        fo->addRow(QStringLiteral("TIPO PAGAMENTO"), l.seletor->CMBTIPO_OPFI);
        fo->addRow(QStringLiteral("FORMA PAGAMENTO"), l.seletor->CMBFORMA_OPFI);
        fo->addRow(QStringLiteral("PAGAMENTO"), l.seletor->CMBOPFI);
        g->addWidget(l.FRAOPFI_OPERACAO, 1, 0);
        l.FRAOPFI_PARCELA = grupo("FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"));
        auto *fp = new QFormLayout(l.FRAOPFI_PARCELA);
        fp->addRow(QStringLiteral("NR PARCELA .:"), l.seletor->CMBPARCELA);
        fp->addRow(QStringLiteral("PRAZO .:"), l.seletor->CMBPRAZO_OPFI);
        g->addWidget(l.FRAOPFI_PARCELA, 1, 1);

        l.FRABOLETO = grupo("FRABOLETO", QStringLiteral("BOLETO"));
        l.CMBIMPRBOLETO = lista(l.FRABOLETO, sufixado("CMBIMPRBOLETO", sx));
        (new QFormLayout(l.FRABOLETO))->addRow(QStringLiteral("IMPRESSÃO"), l.CMBIMPRBOLETO);
        g->addWidget(l.FRABOLETO, 2, 0);
        l.FRACONTA_MOVIMENTO = grupo("FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"));
        l.CMBTIPO_CONTA = lista(l.FRACONTA_MOVIMENTO, sufixado("CMBTIPO_CONTA", sx));
        l.CMBCTACORRENTE = lista(l.FRACONTA_MOVIMENTO, sufixado("CMBCTACORRENTE", sx));
        auto *fc = new QFormLayout(l.FRACONTA_MOVIMENTO);
        fc->addRow(QStringLiteral("TIPO .:"), l.CMBTIPO_CONTA);
        fc->addRow(QStringLiteral("CONTA .:"), l.CMBCTACORRENTE);
        g->addWidget(l.FRACONTA_MOVIMENTO, 2, 1);
        l.FRACONTA_MOVIMENTO_CORRENTE = grupo("FRACONTA_MOVIMENTO_CORRENTE", QStringLiteral("CONTA DE MOVIMENTO"));
        l.LBLFANTASIABCO = rot("LBLFANTASIABCO");
        l.LBLAGENCIA = rot("LBLAGENCIA");
        l.LBLNOMECTA_CORRENTE = rot("LBLNOMECTA_CORRENTE");
        auto *fm = new QFormLayout(l.FRACONTA_MOVIMENTO_CORRENTE);
        fm->addRow(QStringLiteral("BANCO"), l.LBLFANTASIABCO);
        fm->addRow(QStringLiteral("AGENCIA"), l.LBLAGENCIA);
        fm->addRow(QStringLiteral("CONTA CORRENTE"), l.LBLNOMECTA_CORRENTE);
        for (QLabel *r : {l.LBLFANTASIABCO, l.LBLAGENCIA, l.LBLNOMECTA_CORRENTE})
            r->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
        g->addWidget(l.FRACONTA_MOVIMENTO_CORRENTE, 2, 1);
        l.LBLMSGFAT = new QLabel(l.FRAFINANCEIRO);
        l.LBLMSGFAT->setObjectName(QStringLiteral("LBLMSGFAT") + sufixo);
        l.LBLMSGFAT->setWordWrap(true);
        g->addWidget(l.LBLMSGFAT, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
        v->addWidget(l.FRAFINANCEIRO);
        l.TABFINANCEIRO->addTab(pagina, servico ? QStringLiteral("Faturamento-Cobranca-Serv")
                                                : QStringLiteral("Faturamento-Cobranca-Com"));
    }
    // Specific: the order-billing mode.
    {
        auto *pagina = new QWidget(l.TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        l.FRAFINANCEIRO_ESPECIFICO = grupo("FRAFINANCEIRO_ESPECIFICO", QString());
        auto *tfop = new QGroupBox(QStringLiteral("TFOP-TIPO DE FATURAMENTO DE ORDEM COMPRA PRODUTO"),
                                   l.FRAFINANCEIRO_ESPECIFICO);
        tfop->setObjectName(QStringLiteral("FRAFINANCEIRO_ESPECIFICO_%1_TFOP").arg(sufixo));
        l.CMBTFOP = lista(tfop, sufixado("CMBTFOP", sx));
        l.CMBTFOP->setToolTip(QStringLiteral("DEFIME O MODO DE COMO VAI SER CADASTRADO A ORDEM DE COMPRA - SE E POR "
                                             "PRODUTO -PN CLIENTE OU SE E POR FAMILIA DE PRODUTOS"));
        (new QHBoxLayout(tfop))->addWidget(l.CMBTFOP);
        (new QVBoxLayout(l.FRAFINANCEIRO_ESPECIFICO))->addWidget(tfop);
        v->addWidget(l.FRAFINANCEIRO_ESPECIFICO);
        v->addStretch(1);
        l.TABFINANCEIRO->addTab(pagina, servico ? QStringLiteral("Faturamento-Especifico-Serv")
                                                : QStringLiteral("Faturamento-Especifico-Com"));
    }
    TABGERAL->addTab(l.ABA, servico ? QStringLiteral("Faturamento Serviço") : QStringLiteral("Faturamento Comercio"));
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::ligarLado(LadoFichaCliente &l)
{
    const bool com = l.lado == LadoCliente::Comercio;
    l.seletor->definirGuarda([this, com](SeletorOperacao::Etapa e, const std::function<void()> &corpo) {
        switch (e) {
        case SeletorOperacao::Etapa::Tipo:
            if (com)
                guardar(proc::CMBTIPO_OPFI_COM_Click, QStringLiteral("CMBTIPO_OPFI_COM_Click "), corpo);
            else
                guardar(QStringLiteral("F-0359-000046"), QStringLiteral("CMBTIPO_OPFI_SERV_Click "), corpo);
            break;
        case SeletorOperacao::Etapa::Forma:
            guardar(com ? proc::CMBFORMA_OPFI_COM_Click : proc::CMBFORMA_OPFI_SERV_Click,
                    com ? QStringLiteral("CMBFORMA_OPFI_COM_Click ") : QStringLiteral("CMBFORMA_OPFI_SERV_Click "),
                    corpo);
            break;
        case SeletorOperacao::Etapa::Operacao:
            guardar(com ? proc::CMBOPERACAO_FINANCEIRA_COM_Click : proc::CMBOPERACAO_FINANCEIRA_SERV_Click,
                    com ? QStringLiteral("CMBOPERACAO_FINANCEIRA_COM_Click ")
                        : QStringLiteral("CMBOPERACAO_FINANCEIRA_SERV_Click "),
                    corpo);
            break;
        case SeletorOperacao::Etapa::Parcela:
            guardar(com ? proc::CMBPARCELA_COM_Click : proc::CMBPARCELA_SERV_Click,
                    com ? QStringLiteral("CMBPARCELA_COM_Click") : QStringLiteral("CMBPARCELA_SERV_Click"), corpo);
            break;
        case SeletorOperacao::Etapa::Prazo:
            guardar(com ? proc::CMBPRAZO_OPFI_COM_Click : proc::CMBPRAZO_OPFI_SERV_Click,
                    QStringLiteral("CMBPRAZO_OPFI_Click "), corpo);
            break;
        }
    });
    LadoFichaCliente *lp = &l;
    connect(l.seletor, &SeletorOperacao::tipoEscolhido, this, [this, lp] { tipoPagamentoEscolhido(*lp); });
    connect(l.seletor, &SeletorOperacao::operacaoEscolhida, this, [this, lp](qint32 op) { operacaoEscolhida(*lp, op); });
    connect(l.seletor, &SeletorOperacao::parcelamentoVisivel, l.FRAOPFI_PARCELA, &QWidget::setVisible);
    connect(l.CMBFAT, &QComboBox::activated, this, [this, lp, com] {
        guardar(com ? proc::CMBFAT_COM_Click : proc::CMBFAT_SERV_Click,
                com ? QStringLiteral("CMBFAT_COM_Click ") : QStringLiteral("CMBFAT_SERV_Click "),
                [this, lp] { CMBFAT_Click(*lp); });
    });
    connect(l.CMBCTACORRENTE, &QComboBox::activated, this, [this, lp, com] {
        guardar(com ? proc::CMBCTACORRENTE_COM_Click : proc::CMBCTACORRENTE_SERV_Click,
                com ? QStringLiteral("CMBCTACORRENTE_COM_Click") : QStringLiteral("CMBCTACORRENTE_SERV_Click "),
                [this, lp] { CMBCTACORRENTE_Click(*lp); });
    });
    new RotuloClicavel(l.LBLNOMECTA_CORRENTE, [this, lp, com] {
        guardar(com ? proc::LBLNOMECTA_CORRENTE_COM_Click : proc::LBLNOMECTA_CORRENTE_SERV_Click,
                com ? QStringLiteral("LBLNOMECTA_CORRENTE_COM_Click ")
                    : QStringLiteral("LBLNOMECTA_CORRENTE_SERV_Click "),
                [this, lp] { LBLNOMECTA_CORRENTE_Click(*lp); });
    });
}

QString FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::modoDoPasso(qint32 pse)
{
    if (pse == kPseIncluir || pse == kPseManter || pse == kPseConsultar)
        return QStringLiteral("INFORMAR");
    // Any other step only lays the screen out again in its mode.
    return LBLPROCESSO;
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::LIMPAR_CAMPOS()
{
    PESQUISA->limpar();
    for (QLabel *l : {LBLANALISE, LBLBAIRRO, LBLCEP, LBLCIDADE, LBLCOMPLEMENTO, LBLCONTATO_PRINCIPAL, LBLddd, LBLEMAIL,
                      LBLENDERECO, LBLNUMERO, LBLRAZAOSOCIAL, LBLTELEFONE, LBLUFDESTINO})
        l->clear();
    for (LadoFichaCliente *l : {&COM, &SERV}) {
        l->LBLAGENCIA->clear();
        l->LBLFANTASIABCO->clear();
    }
    LBLCRS.reset();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        CMBORDENAR->setCurrentIndex(CMBORDENAR->findText(QStringLiteral("NOME")));
    } else if (LBLPROCESSO == ui::modo::SEL) {
        encher(CMBFATURAMENTO, modelosFaturamento());
        const std::vector<ItemCatalogo> tipos = tiposFaturamento();
        for (LadoFichaCliente *l : {&COM, &SERV}) {
            encher(l->CMBFAT, tipos);
            l->seletor->recarregar();
            l->CMBTFOP->clear();
            l->CMBTFOP->addItem(kTfop1, 1);
            l->CMBTFOP->addItem(kTfop2, 2);
            l->CMBTFOP->setCurrentIndex(-1);
        }
    }
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::limparLado(LadoFichaCliente &l)
{
    l.CMBFAT->setCurrentIndex(-1);
    l.seletor->limparEscolha();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
    l.CMBTFOP->setCurrentIndex(-1);
    for (QLabel *r : {l.LBLNOMECTA_CORRENTE, l.LBLAGENCIA, l.LBLFANTASIABCO, l.LBLMSGFAT})
        r->clear();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::mostrarLado(LadoFichaCliente &l, const LadoFaturamentoCliente &f)
{
    mostrarItem(l.CMBFAT, f.cTFC, f.nomeTFC);
    // A stored term missing from the catalogue shows nothing (its code is read from the catalogue).
    const EscolhaOperacao e = escolhaGuardada(f);
    l.seletor->mostrar(e);
    // Account and bank slip belong to the operations that take them.
    if (e.OPFI == 3 || e.OPFI == 10 || e.OPFI == 15) {
        encher(l.CMBCTACORRENTE, contasCorrentes());
        mostrarItem(l.CMBCTACORRENTE, f.cCTA, f.nomeConta);
        l.LBLNOMECTA_CORRENTE->setText(texto(f.nomeConta));
        l.CMBIMPRBOLETO->clear();
        l.CMBIMPRBOLETO->addItems({kImprimir, kNaoImprime});
        l.CMBIMPRBOLETO->setCurrentIndex(!f.IMPRBOL ? -1 : *f.IMPRBOL == u"S" ? 0 : 1);
    }
    if (f.TFOP)
        l.CMBTFOP->setCurrentIndex(f.TFOP->toInt() == 2 ? 1 : 0);
    else
        l.CMBTFOP->setCurrentIndex(-1);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_DADOS()
{
    for (QLabel *l : {LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                      LBLUFDESTINO, LBLddd, LBLCEP, LBLTELEFONE, LBLEMAIL, LBLCONTATO_PRINCIPAL, LBLIERG, LBLCNPJCPF,
                      LBLANALISE, LBLSPS, LBLSTATUSARVENTIS})
        l->clear();
    CMBFATURAMENTO->setCurrentIndex(-1);
    CHKConPGTO->setChecked(false);
    for (QRadioButton *o : {OPT1NFSe_1NFSe, OPTNFSe_nNFSe, OPTNFIND})
        o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
    LBLPAFCC.reset();
    limparLado(COM);
    limparLado(SERV);

    const std::optional<FichaCliente> f = LBLCRS ? lerFichaCliente(*LBLCRS) : std::nullopt;
    if (!f) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    } else {
        LBLTIPORAZAO->setVisible(true);
        LBLTIPORAZAO->setText(texto(f->tipoRS));
        LBLRAZAOSOCIAL->setText(f->nomeMostrado());
        mostrarEnderecoTitular(*f, RotulosTitular::daTela(this));
        const QString classe = texto(f->classe);
        LBLIERG->setVisible(!classe.isEmpty());
        LBLCNPJCPF->setVisible(!classe.isEmpty());
        if (classe == u"F") {
            LBLIERG->setText(texto(f->rg));
            LBLCNPJCPF->setText(texto(f->cpf));
        } else if (classe == u"J") {
            LBLIERG->setText(texto(f->ie));
            LBLCNPJCPF->setText(texto(f->cnpj));
        }
        LBLPAFCC = inteiro(f->PAFCC);
        LBLANALISE->setText(texto(f->analise));
        CHKConPGTO->setChecked(texto(f->ConPGTO) == u"S");
        mostrarItem(CMBFATURAMENTO, f->cMFC, f->modelo);
        mostrarLado(COM, f->comercio);
        mostrarLado(SERV, f->servico);
        const QString kind = texto(f->servico.IDtFAT);
        if (kind == u"2")
            OPTNFIND->setChecked(true);
        else if (kind == u"4")
            OPTNFSe_nNFSe->setChecked(true);
        else if (kind == u"3")
            OPT1NFSe_1NFSe->setChecked(true);
        LBLSPS->setText(texto(f->SPS));
        LBLSTATUSARVENTIS->setText(texto(f->status));
    }
    for (LadoFichaCliente *l : {&COM, &SERV})
        CMBCTACORRENTE_Click(*l);
    guardar(proc::MOSTRAR_STATUS_CLIENTE, QStringLiteral("MOSTRAR_STATUS_CLIENTE"),
            [this] { MOSTRAR_STATUS_CLIENTE(); });
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_STATUS_CLIENTE()
{
    const QString sps = LBLSPS->text();
    if (!sps.isEmpty())
        LBLSTATUSARVENTIS->setText(db::OBTER_STATUS(QStringLiteral("ARVENTIS"), sps.toInt()));
    const auto pintar = [](QLabel *l, const QColor &cor) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cor);
        l->setPalette(p);
    };
    for (int i = 0; i < 8; ++i)
        if (i != 6)
            pintar(luzes[i], verificacoes::corDaEtapa(u'E'));
    if (sps.isEmpty()) {
        LBLSTATUSPARADO->clear();
        LBLSTATUSARVENTIS->clear();
        return;
    }
    const QString t = verificacoes::OBTER_STATUS_CADASTRO_CLIENTE(sps.toInt());
    for (int i = 0; i < 8 && i < t.size(); ++i) {
        const QColor cor = verificacoes::corDaEtapa(t.at(i));
        if (cor.isValid())
            pintar(luzes[i], cor);
    }
    LBLSTATUSPARADO->setText(t.mid(8, 40));
    QFont f = LBLSTATUSARVENTIS->font();
    f.setPointSize(LBLSTATUSARVENTIS->text().size() >= 55 ? 8 : 10);
    LBLSTATUSARVENTIS->setFont(f);
    if (LBLSTATUSPARADO->text().size() > 15) {
        QFont p = LBLSTATUSPARADO->font();
        p.setPointSize(8);
        LBLSTATUSPARADO->setFont(p);
    }
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTSAIR})
        botao(b)->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == ui::modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == ui::modo::SEL && PSE == kPseManter) {
        botao(Botao::BtAlterar)->show();
        botao(Botao::BtExcluir)->show();
    }
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_OBJETOS()
{
    const qint32 pse = PSE.value_or(0);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRAORDEN, CMBOPCAO, LBLAJUDA, TABGERAL})
        w->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    FRAOPCAO->setEnabled(true);
    CMBSEL->setEnabled(true);
    PESQUISA->FRAGRID->show();
    PESQUISA->GRIDDADOS->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        PESQUISA->FRAGRID->hide();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        return;
    }
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAORDEN->show();
        CMBOPCAO->show();
        guardar(proc::CmbOpcao_Click, QStringLiteral("CmbOpcao_Click"), [] {});
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        PESQUISA->FRAGRID->TXTPESQUISA->setFocus();
        return;
    }
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    // A client in hand: the search stays as chosen, disabled; the record on the tabs.
    FRAOPCAO->show();
    FRAOPCAO->setEnabled(false);
    CMBSEL->setEnabled(false);
    PESQUISA->GRIDDADOS->hide();
    LBLAJUDA->show();
    if (pse == kPseManter)
        LBLAJUDA->setText(QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO"));
    else if (pse == kPseConsultaSemBusca || pse == kPseConsultar)
        LBLAJUDA->setText(QStringLiteral("DADOS DISPONIVEL PARA CONSULTA"));
    TABGERAL->show();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, true);
    const bool aberto = pse == kPseIncluir || pse == kPseManter;
    FRAGERAL->setEnabled(aberto);
    for (LadoFichaCliente *l : {&SERV, &COM}) {
        const bool servico = l == &SERV;
        l->FRAFATFISCAL->setEnabled(aberto);
        l->FRAFINANCEIRO_ESPECIFICO->setEnabled(aberto);
        // The services collection opens only on inclusion until "Alterar".
        l->FRAFINANCEIRO->setEnabled(servico ? pse == kPseIncluir : aberto);
        l->LBLMSGFAT->show();
        const qint32 op = l->seletor->escolha().OPFI;
        const bool conta = op == 3 || op == 10 || op == 15;
        l->FRABOLETO->setVisible(conta);
        l->FRACONTA_MOVIMENTO->setVisible(conta && !chave(l->CMBCTACORRENTE));
        l->FRACONTA_MOVIMENTO_CORRENTE->setVisible(conta && chave(l->CMBCTACORRENTE).has_value());
        l->FRAOPFI_PARCELA->setVisible(l->seletor->parcelado());
        l->TABFINANCEIRO->setCurrentIndex(0);
    }
    FRAOUTRASINFO->setEnabled(false);
    if (pse == kPseIncluir) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO FISCAL"));
        LBLPROCESSO = ui::modo::INCLUIR.toString();
    }
    TABGERAL->setCurrentIndex(0);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::GRIDDADOS_Click(const partes::ParteEncontrada &parte)
{
    LBLCRS = parte.CRS;
    LBLPROCESSO = ui::modo::SEL.toString();
    if (consistir())
        INICIAR_TELA();
}

bool FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::modoEdicao() const
{
    return LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR;
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CMBFATURAMENTO_Click()
{
    if (CMBFATURAMENTO->currentIndex() < 0)
        return;
    // A save is offered only where it writes.
    if (modoEdicao())
        botao(Botao::BTSALVAR)->show();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CMBFAT_Click(LadoFichaCliente &l)
{
    const std::optional<qint32> cTFC = chave(l.CMBFAT);
    if (!cTFC)
        return;
    if (l.lado == LadoCliente::Comercio && modoEdicao())
        botao(Botao::BTSALVAR)->show();
    l.FRAOPFI_OPERACAO->show();
    l.LBLMSGFAT->show();
    // A new billing type starts the side's payment over.
    l.seletor->definirTipos({});
    for (QWidget *w : std::initializer_list<QWidget *>{l.FRABOLETO, l.FRACONTA_MOVIMENTO, l.FRACONTA_MOVIMENTO_CORRENTE})
        w->hide();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
    const RegraTipoFaturamento regra = regraTipoFaturamento(*cTFC, l.lado);
    if (regra.exigeAprovado && LBLPAFCC != PAFCC_APROVADO) {
        ui::MSG(mensagemCreditoNaoAprovado(LBLANALISE->text()), QString(), this);
        l.CMBFAT->setCurrentIndex(-1);
        return;
    }
    if (!regra.temRegra)
        return;
    l.LBLMSGFAT->setText(l.CMBFAT->currentText() + regra.mensagem);
    l.seletor->definirTipos(regra.tipos);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::tipoPagamentoEscolhido(LadoFichaCliente &l)
{
    for (QWidget *w : std::initializer_list<QWidget *>{l.FRABOLETO, l.FRACONTA_MOVIMENTO, l.FRACONTA_MOVIMENTO_CORRENTE})
        w->hide();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::operacaoEscolhida(LadoFichaCliente &l, qint32 opfi)
{
    for (QWidget *w : std::initializer_list<QWidget *>{l.FRABOLETO, l.FRACONTA_MOVIMENTO, l.FRACONTA_MOVIMENTO_CORRENTE})
        w->hide();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
    Q_UNUSED(opfi);
    const bool conta = operacaoComConta(l.seletor);
    const bool boleto = operacaoComBoleto(l.seletor);
    if (conta) {
        encher(l.CMBCTACORRENTE, contasCorrentes());
        l.CMBTIPO_CONTA->clear();
        l.CMBTIPO_CONTA->addItems(tiposConta());
        const int i = l.CMBTIPO_CONTA->findText(kContaCorrente);
        if (i < 0)
            l.CMBTIPO_CONTA->addItem(kContaCorrente);
        l.CMBTIPO_CONTA->setCurrentIndex(l.CMBTIPO_CONTA->findText(kContaCorrente));
        l.CMBTIPO_CONTA->setEnabled(false);
        l.FRACONTA_MOVIMENTO->show();
    }
    if (boleto) {
        l.CMBIMPRBOLETO->addItems({kImprimir, kNaoImprime});
        l.CMBIMPRBOLETO->setCurrentIndex(-1);
        l.FRABOLETO->show();
    }
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CMBCTACORRENTE_Click(LadoFichaCliente &l)
{
    const std::optional<qint32> cCTA = chave(l.CMBCTACORRENTE);
    if (!cCTA)
        return;
    const bool com = l.lado == LadoCliente::Comercio;
    guardar(com ? proc::MOSTRAR_FRACONTA_CORRENTE_COM : proc::MOSTRAR_FRACONTA_CORRENTE_SERV,
            com ? QStringLiteral("MOSTRAR_FRACONTA_CORRENTE_COM ") : QStringLiteral("MOSTRAR_FRACONTA_CORRENTE_SERV "),
            [this, &l, cCTA] { MOSTRAR_FRACONTA_CORRENTE(l, *cCTA); });
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_FRACONTA_CORRENTE(LadoFichaCliente &l, qint32 cCTA)
{
    if (const std::optional<ContaMostrada> c = lerContaMostrada(cCTA)) {
        l.LBLNOMECTA_CORRENTE->setText(c->nome);
        l.LBLAGENCIA->setText(c->agencia);
        l.LBLFANTASIABCO->setText(c->banco);
    }
    l.FRACONTA_MOVIMENTO->hide();
    l.FRACONTA_MOVIMENTO_CORRENTE->show();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::LBLNOMECTA_CORRENTE_Click(LadoFichaCliente &l)
{
    if (!l.FRACONTA_MOVIMENTO_CORRENTE->isEnabled() || !l.FRAFINANCEIRO->isEnabled())
        return; // a record shown read-only keeps its account
    if (l.CMBCTACORRENTE->count() == 0)
        encher(l.CMBCTACORRENTE, contasCorrentes());
    l.FRACONTA_MOVIMENTO->show();
    l.FRACONTA_MOVIMENTO_CORRENTE->hide();
    l.CMBCTACORRENTE->setCurrentIndex(-1);
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::SEL) {
        if (!LBLCRS || !ui::aceitar(verificacoes::CONSISTIR_STATUS_CLIENTE(*LBLCRS), this))
            return ui::Inconsistencia::jaMostrada(nullptr);
        return std::nullopt;
    }
    if (modoEdicao() && (PSE == kPseIncluir || PSE == kPseManter))
        return consistirCampos();
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::consistirCampos()
{
    const auto falha = [](const QString &texto, QWidget *foco) {
        return ui::Inconsistencia{texto, foco, kTituloValidacao};
    };
    const EscolhaOperacao &ec = COM.seletor->escolha();
    const EscolhaOperacao &es = SERV.seletor->escolha();
    if (!chave(CMBFATURAMENTO))
        return falha(QStringLiteral("É Obrigatório Informar O MODELO DE FATURAMENTO DO CLIENTE !"), CMBFATURAMENTO);
    if (!chave(SERV.CMBFAT))
        return falha(QStringLiteral("É Obrigatório Informar O TIPO DE FATURAMENTO DO CLIENTE - SERVIÇO !"), SERV.CMBFAT);
    if (!chave(COM.CMBFAT))
        return falha(QStringLiteral("É Obrigatório Informar O TIPO DE FATURAMENTO DO CLIENTE - COMERCIO !"), COM.CMBFAT);
    if (ec.tOPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -COMERCIO  !"),
                     COM.seletor->CMBTIPO_OPFI);
    if (es.tOPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -SERVIÇO  !"),
                     SERV.seletor->CMBTIPO_OPFI);
    if (ec.forma.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o O FORMA DE OPERAÇÃO FINANCEIRA -COMERCIO  !"),
                     COM.seletor->CMBFORMA_OPFI);
    if (es.forma.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o O FORMA DE OPERAÇÃO FINANCEIRA -SERVIÇO  !"),
                     SERV.seletor->CMBFORMA_OPFI);
    if (ec.OPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO DO CLIENTE - COMERCIO !"),
                     COM.seletor->CMBOPFI);
    if (es.OPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO DO CLIENTE - SERVIÇO !"),
                     SERV.seletor->CMBOPFI);
    if (ec.OPFI == 15 && !chave(COM.CMBCTACORRENTE))
        return falha(QStringLiteral("É Obrigatório Informar A CONTA CORRENTE DO CLIENTE - COMERCIO !"),
                     COM.seletor->CMBOPFI);
    if (es.OPFI == 15 && !chave(SERV.CMBCTACORRENTE))
        return falha(QStringLiteral("É Obrigatório Informar A CONTA CORRENTE DO CLIENTE - SERVIÇO !"),
                     SERV.seletor->CMBOPFI);
    if (COM.seletor->parcelado() && COM.seletor->CMBPARCELA->currentIndex() < 0)
        return falha(QStringLiteral("É Obrigatório Informar O NUMERO DE PARCELAS -COMERCIO  !"), COM.seletor->CMBPARCELA);
    if (COM.seletor->parcelado() && !ec.pOPFI)
        return falha(QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -COMERCIO  !"), COM.seletor->CMBPRAZO_OPFI);
    if (SERV.seletor->parcelado() && SERV.seletor->CMBPARCELA->currentIndex() < 0)
        return falha(QStringLiteral("É Obrigatório Informar O NUMERO DE PARCELAS -SERVIÇO  !"), SERV.seletor->CMBPARCELA);
    if (SERV.seletor->parcelado() && !es.pOPFI)
        return falha(QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -SERVIÇO  !"), SERV.seletor->CMBPRAZO_OPFI);
    return std::nullopt;
}

TermosLadoCliente FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::termosDoLado(const LadoFichaCliente &l) const
{
    const EscolhaOperacao &e = l.seletor->escolha();
    TermosLadoCliente t;
    t.cTFC = chave(l.CMBFAT);
    t.OPFI = chaveOuNada(e.OPFI);
    t.fOPFI = chaveOuNada(e.fOPFI);
    t.TPAR = e.tOPFI != 0 ? std::optional<qint32>(l.seletor->parcelado() ? e.parcelas : 1) : std::nullopt;
    if (l.seletor->parcelado())
        t.pOPFI = e.pOPFI;
    // Account and bank slip are kept only while the operation takes them.
    if (operacaoComConta(l.seletor))
        t.cCTA = chave(l.CMBCTACORRENTE);
    if (operacaoComBoleto(l.seletor) && l.CMBIMPRBOLETO->currentIndex() >= 0)
        t.IMPRBOL = l.CMBIMPRBOLETO->currentText() == kNaoImprime ? QStringLiteral("N") : QStringLiteral("S");
    t.TFOP = chave(l.CMBTFOP);
    return t;
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BTSALVAR_Click()
{
    if (!consistir())
        return;
    if (!modoEdicao() || !LBLCRS)
        return;
    TermosCliente t;
    t.cMFC = chave(CMBFATURAMENTO);
    t.comercio = termosDoLado(COM);
    t.servico = termosDoLado(SERV);
    if (OPTNFIND->isChecked())
        t.faturamentoServico = faturamentoServicoDoCodigo(2);
    else if (OPTNFSe_nNFSe->isChecked())
        t.faturamentoServico = faturamentoServicoDoCodigo(4);
    else if (OPT1NFSe_1NFSe->isChecked())
        t.faturamentoServico = faturamentoServicoDoCodigo(3);
    t.conPGTO = CHKConPGTO->isChecked();
    bool gravou = false;
    guardar(proc::GRAVAR_SIS_RS_CLIENTE_FINANCEIRO, QStringLiteral("GRAVAR_SIS_RS_CLIENTE_FINANCEIRO"),
            [&] { gravou = ui::aceitar(gravarFichaCliente(*LBLCRS, t, sessao()), this); });
    if (!gravou)
        return;
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BtAlterar_Click()
{
    LBLPROCESSO = ui::modo::ALTERAR.toString();
    COM.FRAFINANCEIRO->setEnabled(true);
    SERV.FRAFINANCEIRO->setEnabled(true);
    FRAGERAL->setEnabled(true);
    botao(Botao::BTSALVAR)->show();
    botao(Botao::BtAlterar)->hide();
    botao(Botao::BtExcluir)->hide();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BtExcluir_Click()
{
    if (PSE != kPseManter || !LBLCRS)
        return;
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente Excluir essa Referencia Externa ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Pergunta,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    excluirTermosCliente(*LBLCRS);
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QStringLiteral("CADASTRO CLIENTE"), this);
}

void abrirFinanceiroFrmCadastroClienteFin(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CLIENTE_FIN(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
