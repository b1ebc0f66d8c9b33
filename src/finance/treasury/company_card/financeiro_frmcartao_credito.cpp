/*
 * Builds the company card window and runs it in its one working mode, INICIAR. The constructor
 * creates and lays out the controls, then hides the card panels; iniciar() puts the base class
 * into INICIAR, and the hooks overridden here decide what is visible. MOSTRAR_OBJETOS is the
 * centre: it calls MOSTRAR_BOTOES, hides the frames, and only in INICIAR shows the option frame,
 * the guide text and the grid. The grid gets headings but no rows. LBLPROCESSO, kept by the base
 * class, holds the mode these methods read.
 */
#include "finance/treasury/company_card/financeiro_frmcartao_credito.h"

#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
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
namespace kit = ui::kit;

namespace {

// Number of this screen, passed to ui::Tela with the letter F; the registry tags below carry it
// too, as in F-0047-00000.
constexpr qint32 kCfs = 47;

} // namespace

// The base class comes first because botao(Botao::...) hands out buttons of its own; nomeado()
// gives two of them the names used here. The members are const pointers, set once in this list,
// and C++ runs the list in the order of the header, whatever the order written here.
FINANCEIRO_FRMCARTAO_CREDITO::FINANCEIRO_FRMCARTAO_CREDITO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', kCfs, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLAJUDA(kit::legenda(this, QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"), "LBLAJUDA")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BTAJUDA(botao(Botao::BTAJUDA)),
      BTSAIR(botao(Botao::BTSAIR)),
      BTCANCELAR(nomeado(botao(Botao::BtCancelar), "BTCANCELAR")),
      BtSalvar(nomeado(botao(Botao::BTSALVAR), "BtSalvar")),
      BtImp(botao(Botao::BtImp)),
      BTPAGAR(kit::botao(this, "BTPAGAR", QStringLiteral("PAGAR"))),
      BTORPAG(kit::botao(this, "BTORPAG", QStringLiteral("Orpag"))),
      BTCONSULTAR(kit::botao(this, "BTCONSULTAR", QStringLiteral("Consultar"))),
      BTGDUPLICATA(kit::botao(this, "BTGDUPLICATA", QStringLiteral("G.Duplicata"))),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRATIPOPAG(kit::quadro(this, "FRATIPOPAG", QStringLiteral("TIPO PAGAMENTO"))),
      LBLTIPOPAGTO(kit::rotulo(this, "LBLTIPOPAGTO")),
      FRAADM(kit::quadro(this, "FRAADM")),
      LBLVLPAGO(kit::rotulo(this, "LBLVLPAGO")),
      LBLNRCARTAO(kit::rotulo(this, "LBLNRCARTAO")),
      LBLAD(kit::rotulo(this, "LBLAD")),
      LBLCODAD(kit::rotulo(this, "LBLCODAD")),
      LBLDIA(kit::rotulo(this, "LBLDIA")),
      LBLTITULAR(kit::rotulo(this, "LBLTITULAR")),
      LBLDUPLICATA(kit::rotulo(this, "LBLDUPLICATA")),
      LBLORPAG(kit::rotulo(this, "LBLORPAG")),
      MSKEMISSAO(kit::caixaMascara(this, "MSKEMISSAO")),
      FRAPAGTO(kit::quadro(this, "FRAPAGTO", QStringLiteral("DADOS DO PAGAMENTO"))),
      CMBMES(kit::lista(this, "CMBMES")),
      CMBANO(kit::lista(this, "CMBANO")),
      CMBPARCELA(kit::lista(this, "CMBPARCELA")),
      CMBJUROS(kit::lista(this, "CMBJUROS")),
      MSKVENCIMENTO(kit::caixaMascara(this, "MSKVENCIMENTO")),
      LBLVLPARCELA(kit::rotulo(this, "LBLVLPARCELA")),
      FRAJUROS(kit::quadro(this, "FRAJUROS")),
      TXTTAXA(kit::caixa(this, "TXTTAXA")),
      TXTTAC(kit::caixa(this, "TXTTAC"))
{
    setWindowTitle(QStringLiteral("CARTAO DE CREDITO"));
    // Buttons of the modes that show them.
    for (QPushButton *b : {BTPAGAR, BTORPAG, BTCONSULTAR, BTGDUPLICATA})
        b->hide();
    resize(800, 600);
    // The base class made these buttons, so their captions are replaced afterwards. The ampersand
    // marks the shortcut letter: AJ&UDA answers to Alt+U.
    BTAJUDA->setText(QStringLiteral("AJ&UDA"));
    BTSAIR->setText(QStringLiteral("Sair"));
    BTCANCELAR->setText(QStringLiteral("Cancelar"));
    BtSalvar->setText(QStringLiteral("Salvar"));
    BtImp->setText(QStringLiteral("Im&primir"));
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    for (QPushButton *b : {BtSalvar, BtImp})
        b->hide();
    // The limit counts characters, so separators typed into an amount use it up too.
    for (QLineEdit *t : {TXTTAXA, TXTTAC})
        t->setMaxLength(18);
    for (QWidget *w : std::initializer_list<QWidget *>{TXTTAXA, TXTTAC})
        ui::filtros::maiusculas(w);

    // The error registry keeps these procedures under their own tags and names.
    renomearProcedimento(ui::proc::Form_Load, QStringLiteral("F-0047-00000"), QStringLiteral("Form_Load "));
    // The blank at the end of the name belongs to it; trimming it would register a different name.
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, QStringLiteral("F-0047-00005"), QStringLiteral("MOSTRAR_BOTOES "));
    renomearProcedimento(ui::proc::CMBSEL_Click, QStringLiteral("F-0047-00009"), QStringLiteral("CMBSELOPCAO_Click"));
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0047-00025"), QStringLiteral("BTAJUDA_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0047-00101"), QStringLiteral("BtCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0047-00102"), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0047-00103"), QStringLiteral("BTSALVAR_Click"));

    // The option frame holds the action list; the card list sits under it.
    linhaAcao()->removeWidget(CMBSEL);
    // CMBSEL was just taken out of the base class's action row, since a widget belongs in one
    // layout only. Adding it here makes FRAOPCAO its parent, so hiding the frame hides the action
    // list as well.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    opcao->addWidget(CMBOPCAO, 1);
    QFont guia(QStringLiteral("Arial Black"));
    LBLAJUDA->setFont(guia);
    LBLAJUDA->setWordWrap(true);
    auto *linha = new QHBoxLayout;
    linha->addWidget(FRAOPCAO, 1);
    linha->addWidget(LBLAJUDA, 1);

    auto *tipo = new QVBoxLayout(FRATIPOPAG);
    tipo->addWidget(LBLTIPOPAGTO);
    auto *adm = new QFormLayout(FRAADM);
    adm->addRow(QStringLiteral("VALOR:"), LBLVLPAGO);
    adm->addRow(QStringLiteral("NR CARTÃO:"), LBLNRCARTAO);
    auto *administradora = new QHBoxLayout;
    administradora->addWidget(LBLAD, 1);
    administradora->addWidget(LBLCODAD);
    adm->addRow(QStringLiteral("ADMINISTRADORA DE CARTÃO:"), administradora);
    adm->addRow(QStringLiteral("DT EMISSÃO:"), MSKEMISSAO);
    adm->addRow(QStringLiteral("DIA "), LBLDIA);
    adm->addRow(QStringLiteral("TITULAR CARTÃO"), LBLTITULAR);
    adm->addRow(QStringLiteral("DUPLICATA"), LBLDUPLICATA);
    adm->addRow(QStringLiteral("DOCUMENTO"), LBLORPAG);
    auto *juros = new QFormLayout(FRAJUROS);
    juros->addRow(kit::legenda(this, QStringLiteral("TAXA"), "LBLMTAXA"), TXTTAXA);
    juros->addRow(kit::legenda(this, QStringLiteral("TAC"), "LBLMTAC"), TXTTAC);
    // Rows 0 and 2 hold the captions, rows 1 and 3 the controls under them. FRAJUROS fills the
    // fourth column over all four rows.
    auto *pagto = new QGridLayout(FRAPAGTO);
    pagto->addWidget(kit::legenda(this, QStringLiteral("MES")), 0, 0);
    pagto->addWidget(CMBMES, 1, 0);
    pagto->addWidget(kit::legenda(this, QStringLiteral("ANO")), 0, 1);
    pagto->addWidget(CMBANO, 1, 1);
    pagto->addWidget(kit::legenda(this, QStringLiteral("VENCIMENTO")), 0, 2);
    pagto->addWidget(MSKVENCIMENTO, 1, 2);
    pagto->addWidget(kit::legenda(this, QStringLiteral("PARCELAS"), "LBLMPARCELA"), 2, 0);
    pagto->addWidget(CMBPARCELA, 3, 0);
    pagto->addWidget(kit::legenda(this, QStringLiteral("JUROS"), "LBLMJUROS"), 2, 1);
    pagto->addWidget(CMBJUROS, 3, 1);
    pagto->addWidget(kit::legenda(this, QStringLiteral("VALOR PARCELA"), "LBLMVLPARCELA"), 2, 2);
    pagto->addWidget(LBLVLPARCELA, 3, 2);
    pagto->addWidget(FRAJUROS, 0, 3, 4, 1);
    // Each page is a plain widget whose layout takes the content over as a child. A null content
    // gives an empty page.
    auto pagina = [this](QWidget *conteudo, const QString &legenda) {
        auto *p = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(p);
        if (conteudo)
            l->addWidget(conteudo);
        TABGERAL->addTab(p, legenda);
    };
    pagina(FRATIPOPAG, QStringLiteral("Tipo"));
    pagina(FRAADM, QStringLiteral("Despesa"));
    pagina(FRAPAGTO, QStringLiteral("Pagamento"));
    // These blank pages bring the tabs to six, indexes 0 to 5; only the first three hold content.
    pagina(nullptr, QString());
    pagina(nullptr, QString());
    pagina(nullptr, QString());

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTPAGAR, BTORPAG, BTCONSULTAR, BTGDUPLICATA})
        botoes->addWidget(b);
    botoes->addStretch(1);

    // The this-> is needed: the new local corpo already hides the method of the same name inside
    // its own initialiser.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addLayout(linha);
    corpo->addLayout(botoes);
    corpo->addWidget(TABGERAL);
    corpo->addWidget(GRIDDADOS, 1);
    CMBOPCAO->hide();
    TABGERAL->hide();
}

void FINANCEIRO_FRMCARTAO_CREDITO::iniciar()
{
    // Loading runs under the Form_Load tag that the constructor registered, so a failure is
    // charged to that procedure.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load "), [this] {
        move(0, 0);
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Index -1 leaves the action list with nothing chosen, so picking even its first entry afterwards
// counts as a change.
void FINANCEIRO_FRMCARTAO_CREDITO::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    MSKVENCIMENTO->setText(QString());
}

QString FINANCEIRO_FRMCARTAO_CREDITO::modoDoPasso(qint32)
{
    // The step is only recorded: the card functions are not offered.
    return QString();
}

void FINANCEIRO_FRMCARTAO_CREDITO::MOSTRAR_BOTOES()
{
    // Hides these buttons first and then shows what the mode allows, so nothing lingers from an
    // earlier mode. LBLPROCESSO must already hold the new mode when this runs.
    for (QPushButton *b : {BtSalvar, BTGDUPLICATA, BtImp, BTCONSULTAR, BTORPAG, BTPAGAR, BTSAIR})
        b->hide();
    BTAJUDA->show();
    if (LBLPROCESSO == ui::modo::INICIAR)
        BTSAIR->show();
}

// The buttons are settled before the mode is tested, because they must be right in every mode,
// while the rest of the method serves INICIAR alone.
void FINANCEIRO_FRMCARTAO_CREDITO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    TABGERAL->hide();
    if (LBLPROCESSO != ui::modo::INICIAR)
        return;
    FRAOPCAO->show();
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    LBLAJUDA->show();
    // The headings run under a tag of their own, so trouble there is told apart from trouble in
    // showing the rest of the screen.
    guardar(QStringLiteral("F-0047-00019"), QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    GRIDDADOS->show();
}

void FINANCEIRO_FRMCARTAO_CREDITO::AJUSTAR_GRIDDADOS()
{
    using A = ui::Grade::Alinhamento;
    BtImp->hide();
    // Static because the headings are the same on each call. Each entry gives the text, the width
    // and the alignment, and the order here is the order of the columns.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"DATA COMPRA", 1300, A::CentroCentro}, {u"RAZÃO SOCIAL", 5000, A::Geral},
        {u"VALOR EMITIDO", 1500, A::EsquerdaCentro}, {u"ORPAG", 1500, A::Geral},
        {u"DATA PGTO", 1500, A::Geral},          {u"DOCUMENTO", 2000, A::CentroCentro},
        {u"COD.RAZAO", 1000, A::Geral},          {u"DUPLICATA", 1000, A::Geral},
        {u"FATURA", 1000, A::Geral},             {u"SIT", 1000, A::Geral}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCARTAO_CREDITO::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void abrirFinanceiroFrmCartaoCredito(const db::Sessao &sessao, QWidget *pai)
{
    // Created with new because WA_DeleteOnClose makes the window free itself when it closes; tela
    // must not be used once abrirModal() has returned.
    auto *tela = new FINANCEIRO_FRMCARTAO_CREDITO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Runs before the window opens, so that it appears already in INICIAR.
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
