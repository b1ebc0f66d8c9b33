#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"

#include "core/db/documentacao.h"
#include "core/db/leitura.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "finance/treasury/cheques/cheques_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;

namespace {

using ui::modo::INCLUIR;
using ui::modo::INFORMAR;
using ui::modo::INICIAR;

enum Aba { Pesquisar = 0, Informacao = 1 };

namespace p {
constexpr int BTCONSULTAR_Click = 4;
constexpr int AJUSTAR_GRIDBOLETO = 18;
constexpr int CARREGAR_GRIDBOLETO = 19;
constexpr int TXTNRBOLETO_KeyPress = 50;
constexpr int TXTNRBOLETO_LostFocus = 51;
} // namespace p

std::vector<TelaControle::Tipo> tiposBoleto()
{
    return {{QStringLiteral("CONTROLE BOLETO"), 34904, QStringLiteral("Controle de Boleto"),
             QStringLiteral("CONTROLE DE BOLETO")},
            {QStringLiteral("CONTROLE BOLETO-RECEBIDO"), 35112, QStringLiteral("Controle de Boleto-Recebido"),
             QStringLiteral("CONTROLE DE BOLETO-RECEBIDO")},
            {QStringLiteral("CONTROLE BOLETO-EMITIDO"), 35006, QStringLiteral("Controle de Boleto-Emitido"), QString()}};
}

} // namespace

FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::FINANCEIRO_FRMBOLETO_BANCARIO_CTRL(const db::Sessao &sessao,
                                                                       const QString &titulo, QWidget *pai)
    : TelaControle(514, sessao, QStringLiteral("CTRL BOLETO BANCARIO"), tiposBoleto(),
                   Etiquetas{10, 12, 20, 21, 22, 39, 40, 41, 47, 48, 49}, pai),
      BTCONSULTAR(nomeado(new QPushButton(QStringLiteral("Consultar"), this), "BTCONSULTAR")),
      FRAPESQUISA(nomeado(new QGroupBox(QStringLiteral("Pesquisa Financeiro Dados Principais"), this), "FRAPESQUISA")),
      FRANUMERO(nomeado(new QGroupBox(QStringLiteral("NUMERO DO BOLETO"), this), "FRANUMERO")),
      TXTNRBOLETO(nomeado(new QLineEdit(this), "TXTNRBOLETO")),
      GRIDBOLETO(nomeado(new ui::Grade(this), "GRIDBOLETO"))
{
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(ui::proc::MOSTRAR_BOTOES), QStringLiteral("MOSTRAR_BOTAO"));
    BTCHQ_RECEBIDO->setText(QStringLiteral("Ctrl Boleto Recebido"));
    BTCHQ_EMITIDO->setText(QStringLiteral("Ctrl Boleto Emitido"));
    BTCONSULTAR->setAutoDefault(false);
    montarLinhaBotoes({BTCHQ_RECEBIDO, BTCHQ_EMITIDO, BTCONSULTAR, BTCANCELAR, BtSalvar, BTPESQUISAR, BtImp});

    PAINEL->FRARAZAO->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    (new QHBoxLayout(FRANUMERO))->addWidget(TXTNRBOLETO);
    auto *pesquisa = new QHBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(FRADATAS);
    pesquisa->addWidget(FRANUMERO, 0, Qt::AlignTop);
    auto *aba = new QWidget(TABGERAL);
    auto *g = new QGridLayout(aba);
    g->addWidget(PAINEL, 0, 0);
    g->addWidget(FRAPESQUISA, 1, 0);
    g->setRowStretch(2, 1);
    TABGERAL->addTab(aba, QStringLiteral("Pesquisar"));
    auto *informacao = new QWidget(TABGERAL);
    (new QVBoxLayout(informacao))->addWidget(FRADADOS);
    TABGERAL->addTab(informacao, QStringLiteral("Informação"));

    auto *corpo = static_cast<QVBoxLayout *>(this->corpo()->layout());
    corpo->addWidget(GRIDBOLETO, 1);
    corpo->addWidget(FRATOTAL);
    GRIDBOLETO->hide();

    TXTNRBOLETO->setMaxLength(18);
    ui::filtros::somenteDigitos(TXTNRBOLETO);
    ui::filtros::enterExecuta(TXTNRBOLETO, [this] {
        guardar(p::TXTNRBOLETO_KeyPress, QStringLiteral("TXTNRBOLETO_KeyPress"), [this] { BTPESQUISAR->show(); });
    });
    ui::eventos::aoDeixar(TXTNRBOLETO, [this] {
        guardar(p::TXTNRBOLETO_LostFocus, QStringLiteral("TXTNRBOLETO_LostFocus"), [this] { BTPESQUISAR->show(); });
    });
    connect(BTCONSULTAR, &QPushButton::clicked, this, [this] {
        guardar(p::BTCONSULTAR_Click, QStringLiteral("BTCONSULTAR_Click"), [this] { BTCONSULTAR_Click(); });
    });

    LBLOUTROFORM = titulo;
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::LIMPAR_CAMPOS()
{
    limparParte();
    TXTNRBOLETO->clear();
    MSKDATA->setText(QString());
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::CARREGAR_COMBO()
{
    if (LBLPROCESSO == INFORMAR)
        carregarCombosPesquisa(QStringLiteral("NR BOLETO"));
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::BTCONSULTAR_Click()
{
    CMBSEL->setCurrentText(QStringLiteral("CONSULTA"));
    PSE = db::OBTER_PSE(QStringLiteral("CONSULTA"), PRC.value_or(0));
    reiniciarEm(modoDoPasso(*PSE));
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::MOSTRAR_OBJETOS()
{
    esconderBotoes();
    for (QWidget *w : std::initializer_list<QWidget *>{PAINEL, FRAPESQUISA, FRADADOS})
        w->hide();
    TABGERAL->show();
    TABGERAL->setTabVisible(Pesquisar, false);
    TABGERAL->setTabVisible(Informacao, false);
    GRIDBOLETO->hide();
    FRATOTAL->hide();
    FRAOPCAO->show();
    LBLAJUDA->show();
    if (LBLPROCESSO == INICIAR) {
        BTCONSULTAR->show();
        BTSAIR->show();
        BTCHQ_EMITIDO->show();
        BTCHQ_RECEBIDO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        TABGERAL->setTabVisible(Informacao, true);
        TABGERAL->setCurrentIndex(Informacao);
        FRADADOS->show();
        CMBSEL->setEnabled(true);
    } else if (LBLPROCESSO == INFORMAR || LBLPROCESSO == INCLUIR) {
        BTCANCELAR->show();
        BTSAIR->show();
        TABGERAL->setTabVisible(Pesquisar, true);
        TABGERAL->setCurrentIndex(Pesquisar);
        if (LBLPROCESSO == INCLUIR) {
            LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS DE LANÇAMENTO E TECLE SALVAR "));
            TABGERAL->setTabText(Pesquisar, QStringLiteral("LANÇAMENTO BOLETO"));
        } else {
            LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS PARA LOCALIZAR O BOLETO E TECLE PESQUISAR"));
        }
        PAINEL->show();
        mostrarParte();
        if (passoEntre({4091, 4092, 4095, 4096}))
            FRAPESQUISA->show();
    }
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::AJUSTAR_GRIDBOLETO()
{
    using A = ui::Grade::Alinhamento;
    BtImp->hide();
    const bool informar = LBLPROCESSO == INFORMAR;
    std::vector<ui::Grade::Cabecalho> colunas{
        {u"NR BOLETO", 1200, A::EsquerdaCentro}, {u"CTA CORRENTE", 1400, A::EsquerdaCentro},
        {u"RAZÃO SOCIAL", 4000, A::EsquerdaCentro}, {u"VALOR", 1200, A::Geral},
        {u"DT.VENCTO", 1200, A::CentroCentro}, {u"DT.PAGO", 1200, A::Geral},
        {u"BANCO", 2000, A::Geral}, {u"DT.EMISSÃO", 1200, A::CentroCentro}};
    // The search mode heads column 8 with the kind of title; the others leave
    // the columns after "TRANSFCC" without a heading.
    if (informar)
        colunas.push_back({u"RECEITA", 1200, A::CentroCentro});
    colunas.push_back({u"TRANSFCC", 1500, A::Geral});
    if (!informar) {
        colunas.push_back({u"", -1, A::Geral});
        colunas.push_back({u"", -1, A::Geral});
    }
    GRIDBOLETO->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::carregarLista()
{
    guardar(p::CARREGAR_GRIDBOLETO, QStringLiteral("CARREGAR_GRIDBOLETO"), [this] {
        guardar(p::AJUSTAR_GRIDBOLETO, QStringLiteral("AJUSTAR_GRIDBOLETO"), [this] { AJUSTAR_GRIDBOLETO(); });
        std::optional<qint64> numero;
        if (const auto n = db::chaveNumerica(TXTNRBOLETO->text()))
            numero = *n;
        bool haMais = false;
        const std::vector<FolhaListada> folhas =
            listarFolhas(std::nullopt, numero, ui::Grade::LIMITE_PADRAO, &haMais);
        if (folhas.empty()) {
            avisarSemDados();
        } else {
            std::vector<QStringList> linhas;
            linhas.reserve(folhas.size());
            const int colunas = GRIDBOLETO->colunas();
            for (const FolhaListada &f : folhas) {
                QStringList celulas(colunas);
                celulas[0] = f.NR_CHQ.value_or(QString());
                celulas[1] = f.NOME_CONTA.value_or(QString());
                celulas[9] = f.STATUS && !f.STATUS->isEmpty() ? *f.STATUS : QStringLiteral("0");
                linhas.push_back(celulas);
            }
            GRIDBOLETO->adicionarLinhas(linhas);
            if (haMais)
                ui::Grade::avisarLimite(ui::Grade::LIMITE_PADRAO, this);
            // Slips carry no value here: the total stays at zero.
            mostrarTotais(static_cast<int>(folhas.size()), texto::Dinheiro());
        }
        GRIDBOLETO->setEnabled(true);
        TABGERAL->hide();
        GRIDBOLETO->show();
    });
}

void abrirFinanceiroFrmBoletoBancarioCtrl(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMBOLETO_BANCARIO_CTRL(sessao, QStringLiteral("CONTROLE BOLETO"), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
