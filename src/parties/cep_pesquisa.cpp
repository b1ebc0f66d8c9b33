/*
 * Runs the search panel of the postal-code register, from the filters to the row picked. The list
 * handlers turn chosen names into the codes LBLCUF, LBLCMUN, LBLCODBAIRRO and LBLCLG;
 * carregarGridCep gathers these with the text, the typed code and the order into one filter and
 * puts the rows found in the grid. A click on a row leaves the panel as the signal cepEscolhido,
 * carrying code and key. City and district open only after the level above is chosen. The grid's
 * column order is shared by the headings, the row builder and the click handler, so the three must
 * change together.
 */
#include "parties/cep_pesquisa.h"

#include "parties/cep_dados.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The search's procedures, by their numbers in the postal-code screen's error tags.
namespace proc {
constexpr int CMBCIDADE_CST_Click = 2;
constexpr int CMBLOGRADOURO_CST_Click = 4;
constexpr int BTLIMPARPESQUISA_Click = 19;
constexpr int BTPESQUISAR_Click = 20;
constexpr int CMBBAIRRO_CST_Click = 21;
constexpr int GRIDDADOS_Click = 27;
constexpr int MSKCEPCST_KeyPress = 28;
constexpr int TXTPESQUISA_Change = 34;
constexpr int TXTPESQUISA_KeyPress = 35;
constexpr int CARREGAR_GRIDCEP = 36;
// The state filter has no tag of its own; it is recorded under the search load's.
constexpr int CMBESTADO_CST_Click = 36;
constexpr int AJUSTAR_GRIDCEP = 37;
constexpr int LBLMNOMEPRODUTO_Click = 46;
constexpr int OPTFIM_Click = 47;
constexpr int LBLLIMPARPESQUISA_Click = 50;
constexpr int OPTQQPARTE_Click = 48;
constexpr int OPTCOMECA_Click = 49;
} // namespace proc

using ui::nomeado;

// The lists show at least 18 characters and widen to their longest item.
constexpr kit::Lista kLista{.largura = 18, .cresce = true};
// The order list must be editable: the constructor uses its lineEdit(), which is null for a list
// that cannot be typed in.
constexpr kit::Lista kListaDigitavel{.largura = 18, .digitavel = true, .cresce = true};

} // namespace

// Builds the frame with the four filter lists and hands back pointers to them. It connects no
// handler, so the caller must do that. With a null parent, as PesquisaCep passes, the caller must
// also add the frame to a layout, which then gives it a parent.
QuadroCidadeBairro montarQuadroCidadeBairro(QWidget *pai, const QString &legendaEstado, const QString &legendaCidade)
{
    QuadroCidadeBairro q;
    q.quadro = kit::quadro(pai, "FRACIDADEBAIRRO");
    q.estado = kit::lista(q.quadro, "CMBESTADO_CST", kLista);
    q.cidade = kit::lista(q.quadro, "CMBCIDADE_CST", kLista);
    q.bairro = kit::lista(q.quadro, "CMBBAIRRO_CST", kLista);
    q.logradouro = kit::lista(q.quadro, "CMBLOGRADOURO_CST", kLista);
    auto *f = new QGridLayout(q.quadro);
    f->addWidget(kit::legenda(q.quadro, legendaEstado), 0, 0);
    f->addWidget(q.estado, 0, 1);
    f->addWidget(kit::legenda(q.quadro, legendaCidade), 0, 2);
    f->addWidget(q.cidade, 0, 3);
    f->addWidget(kit::legenda(q.quadro, QStringLiteral("BAIRRO.:")), 1, 0);
    f->addWidget(q.bairro, 1, 1);
    f->addWidget(kit::legenda(q.quadro, QStringLiteral("LOGRADOURO.:")), 1, 2);
    f->addWidget(q.logradouro, 1, 3);
    return q;
}

// Builds the panel and connects each control to its handler inside tela_.guardar.
PesquisaCep::PesquisaCep(ui::Tela &tela, QWidget *pai) : QGroupBox(pai), tela_(tela)
{
    setObjectName(QStringLiteral("FRAPESQUISA"));
    FRAGRID = new ui::QuadroBusca(QStringLiteral("NOME DO LOGRADOURO"),
                                  ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, this);
    FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    TXTPESQUISA->setMaxLength(100);
    CMBORDENAR = kit::lista(FRAGRID, "CMBORDENAR", kListaDigitavel);
    // "ENDERECO" has exactly 8 letters, so the limit just fits the longest order the search knows.
    CMBORDENAR->lineEdit()->setMaxLength(8); // CEP, ENDERECO
    ui::filtros::maiusculas(CMBORDENAR);
    MSKCEPCST = kit::caixaMascara(nullptr, "MSKCEPCST", ui::mascara::CEP);
    {
        const QuadroCidadeBairro q =
            montarQuadroCidadeBairro(nullptr, QStringLiteral("UF/ESTADO.:"), QStringLiteral("CIDADADE.:"));
        FRACIDADEBAIRRO = q.quadro;
        CMBESTADO_CST = q.estado;
        CMBCIDADE_CST = q.cidade;
        CMBBAIRRO_CST = q.bairro;
        CMBLOGRADOURO_CST = q.logradouro;
    }
    BTLIMPARPESQUISA = kit::botao(nullptr, "BTLIMPARPESQUISA", QStringLiteral("LIMPAR"));
    BTLIMPARPESQUISA->setToolTip(QStringLiteral("PERMITE LIMPAR A PESQUISA"));
    {
        // The panel's own filters go below the rows of the search frame: five cells side by side
        // in the free row, and the address lists across all five columns in the row after it.
        QGridLayout *g = FRAGRID->grade();
        g->addWidget(kit::legenda(nullptr, QStringLiteral("ORDENAR POR:")), ui::QuadroBusca::linhaLivre(), 0);
        g->addWidget(CMBORDENAR, ui::QuadroBusca::linhaLivre(), 1);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("CEP:")), ui::QuadroBusca::linhaLivre(), 2);
        g->addWidget(MSKCEPCST, ui::QuadroBusca::linhaLivre(), 3);
        g->addWidget(BTLIMPARPESQUISA, ui::QuadroBusca::linhaLivre(), 4);
        g->addWidget(FRACIDADEBAIRRO, ui::QuadroBusca::linhaLivre() + 1, 0, 1, 5);
    }
    GRIDDADOS = nomeado(new ui::Grade(this), "GRIDDADOS");
    GRIDDADOS->fixarPrimeiraColuna();
    LBLITG = kit::legenda(this, QStringLiteral("QTDE DE ITENS SELECIONADOS"), "LBLITG");
    // The screen puts the search button in its own row of buttons.
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(FRAGRID);
    l->addWidget(GRIDDADOS, 1);
    l->addWidget(LBLITG);

    // Reacts to choices by the user only. The resets in BTLIMPARPESQUISA_Click set indexes without
    // running these handlers and so empty the codes themselves.
    auto liga = [this](QComboBox *c, int numero, const char *nome, void (PesquisaCep::*h)()) {
        connect(c, &QComboBox::activated, this, [this, numero, nome, h] {
            tela_.guardar(numero, QString::fromLatin1(nome), [this, h] { (this->*h)(); });
        });
    };
    liga(CMBESTADO_CST, proc::CMBESTADO_CST_Click, "CMBESTADO_CST_Click", &PesquisaCep::CMBESTADO_CST_Click);
    liga(CMBCIDADE_CST, proc::CMBCIDADE_CST_Click, "CMBCIDADE_CST_Click", &PesquisaCep::CMBCIDADE_CST_Click);
    liga(CMBBAIRRO_CST, proc::CMBBAIRRO_CST_Click, "CMBBAIRRO_CST_Click", &PesquisaCep::CMBBAIRRO_CST_Click);
    liga(CMBLOGRADOURO_CST, proc::CMBLOGRADOURO_CST_Click, "CMBLOGRADOURO_CST_Click",
         &PesquisaCep::CMBLOGRADOURO_CST_Click);
    connect(BTLIMPARPESQUISA, &QPushButton::clicked, this, [this] {
        tela_.guardar(proc::BTLIMPARPESQUISA_Click, QStringLiteral("BTLIMPARPESQUISA_Click"),
                      [this] { BTLIMPARPESQUISA_Click(); });
    });
    // The button goes out of sight once its search has run and returns when a city or district is
    // picked, since those choices do not search by themselves.
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        tela_.guardar(proc::BTPESQUISAR_Click, QStringLiteral("BTPESQUISAR_Click"), [this] {
            CARREGAR_GRIDCEP();
            BTPESQUISAR->hide();
        });
    });
    FRAGRID->guardarLegendas(tela_.guarda(), {proc::LBLMNOMEPRODUTO_Click, QStringLiteral("LBLMNOMEPRODUTO_Click"),
                                              proc::LBLLIMPARPESQUISA_Click});
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        tela_.guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"),
                      [this] { CARREGAR_GRIDCEP(); });
    });
    // Every change of the text searches again; the row limit keeps a short text from loading a
    // large part of the register.
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        tela_.guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"), [this] { CARREGAR_GRIDCEP(); });
    });
    // The tag's name is built from the chosen option's object name plus "_Click", so renaming an
    // option changes what is recorded. With no text typed, the new position simply waits for the
    // next search.
    connect(FRAGRID, &ui::QuadroBusca::casamentoEscolhido, this, [this] {
        const int numero = FRAGRID->numeroDaOpcao(proc::OPTQQPARTE_Click, proc::OPTCOMECA_Click, proc::OPTFIM_Click);
        tela_.guardar(numero, FRAGRID->opcaoEscolhida()->objectName() + QStringLiteral("_Click"), [this] {
            if (!FRAGRID->texto().isEmpty())
                CARREGAR_GRIDCEP();
        });
    });
    ui::filtros::enterExecuta(MSKCEPCST, [this] {
        tela_.guardar(proc::MSKCEPCST_KeyPress, QStringLiteral("MSKCEPCST_KeyPress"), [this] { MSKCEPCST_Enter(); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        tela_.guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
}

// An order typed by hand need not belong to an item, so the edit text is emptied as well as the
// index. The address filters are reset through the clear button's handler, which keeps the two
// ways of clearing alike.
void PesquisaCep::limpar()
{
    CMBORDENAR->setCurrentIndex(-1);
    CMBORDENAR->setEditText(QString());
    FRAGRID->limpar();
    LBLITG->clear();
    BTLIMPARPESQUISA_Click();
}

void PesquisaCep::carregarListas()
{
    ui::PREENCHER_COMBO(CMBESTADO_CST, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
    ui::PREENCHER_COMBO_TODOS(CMBLOGRADOURO_CST, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("CEP"), QStringLiteral("ENDERECO")});
    // Index 1 is "ENDERECO", so a search is ordered by address until the user picks otherwise.
    CMBORDENAR->setCurrentIndex(1);
}

// State and street kind can be used at once. City and district stay disabled until
// CMBESTADO_CST_Click and CMBCIDADE_CST_Click have loaded lists that fit the choice above.
void PesquisaCep::preparar()
{
    AJUSTAR_GRIDCEP();
    CMBESTADO_CST->setEnabled(true);
    CMBCIDADE_CST->setEnabled(false);
    CMBBAIRRO_CST->setEnabled(false);
    CMBLOGRADOURO_CST->setEnabled(true);
    FRAGRID->limpar();
    ui::primeiroNaTabulacao(TXTPESQUISA);
    TXTPESQUISA->setFocus();
}

// Checks the code typed in the filter for the current process step, with 0 when the screen has
// none. aceitar has already shown a refusal, so the result only stops the caller.
std::optional<ui::Inconsistencia> PesquisaCep::verificarCep()
{
    if (!ui::aceitar(CONSISTIR_CEP_EXISTE(MSKCEPCST->texto(), tela_.PSE.value_or(0)), &tela_))
        return ui::Inconsistencia::jaMostrada(nullptr);
    return std::nullopt;
}

// Lays out 18 columns. carregarGridCep fills them by position and GRIDDADOS_Click reads columns 0
// and 16, so a column added or moved here has to be matched in both. The item count is hidden
// until a search finds rows.
void PesquisaCep::AJUSTAR_GRIDCEP()
{
    LBLITG->hide();
    constexpr auto C = ui::Grade::Alinhamento::CentroCentro;
    static const ui::Grade::Cabecalho colunas[] = {
        {u"CEP", 900},
        {u"UF-ESTADO", 2500},
        {u"CIDADE", 3500},
        {u"LOGRADOURO", 1400},
        {u"ENDEREÇO", 3500},
        {u"NUMERO", 1500},
        {u"COMPLEMENTO", 3500},
        {u"BAIRRO", 3000},
        {u"PAIS", 2000},
        {u"TIPO CEP", 3500},
        {u"CEP-CIDADE", 1100, C},
        {u"CEP-LADO", 1000, C},
        {u"USUARIO", 5000, C},
        {u"NUMERO MAIOR Q", 2000, C},
        {u"NUMERO MENOR Q", 2000, C},
        {u"INTERVALO DE NR X E Y", 2000, C},
        {u"IDCEP", 1000},
        {u"SITUAÇÃO DO CADASTRO", 3500},
    };
    GRIDDADOS->definirCabecalhos(colunas);
}

// Gives the load a guard and number of its own, whichever control started it; the work is done in
// carregarGridCep.
void PesquisaCep::CARREGAR_GRIDCEP()
{
    tela_.guardar(proc::CARREGAR_GRIDCEP, QStringLiteral("CARREGAR_GRIDCEP"), [this] { carregarGridCep(); });
}

// The headings are laid out before the filter is read, and the rows are added under them. An empty
// code in the filter comes from a level not chosen or cleared.
void PesquisaCep::carregarGridCep()
{
    tela_.guardar(proc::AJUSTAR_GRIDCEP, QStringLiteral("AJUSTAR_GRIDCEP"), [this] { AJUSTAR_GRIDCEP(); });
    FiltroPesquisaCep f;
    f.texto = FRAGRID->texto();
    f.posicao = FRAGRID->casamento();
    f.cUF = LBLCUF;
    f.cMun = LBLCMUN;
    f.cBairro = LBLCODBAIRRO;
    f.clg = LBLCLG;
    f.cep = MSKCEPCST->texto();
    f.ordem = CMBORDENAR->currentText();
    std::vector<CepLido> ceps = pesquisarCep(f);
    // Only a search that left codes out tells the limit.
    const bool cortada = static_cast<int>(ceps.size()) > LIMITE_PESQUISA_CEP;
    // pesquisarCep returns at most one row past the limit. With 301 rows the search was cut: the
    // last is dropped and the message shown. With exactly 300 nothing was left out and nothing is
    // said.
    if (cortada)
        ceps.resize(LIMITE_PESQUISA_CEP);
    // With nothing found, neither the hint nor the count is shown.
    if (ceps.empty()) {
        LBLITG->hide();
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(ceps.size());
    for (const CepLido &c : ceps) {
        // A row without a type leaves the column blank, type 4 gives "SIM" and other types "NÃO",
        // so an unknown type is not passed off as a no.
        const QString cepCidade = !c.IDtCEP        ? QString()
                                  : *c.IDtCEP == 4 ? QStringLiteral("SIM")
                                                   : QStringLiteral("NÃO");
        // The values follow the headings of AJUSTAR_GRIDCEP one for one, with the key in column
        // 16. Abbreviation and state name are joined by a hyphen, as in "SP-SÃO PAULO"; when the
        // abbreviation is NULL the whole cell stays empty.
        linhas.push_back({c.CEP, c.UF ? *c.UF + u'-' + c.ESTADO : QString(), c.CIDADE, c.LOGRADOURO, c.ENDERECO,
                          c.NUMERO, c.textoComplemento(), c.BAIRRO, c.PAIS.value_or(QString()), c.textoTipo(),
                          cepCidade, c.CEP_LADO, c.USUARIO, c.NR_MAIORQ, c.NR_MENORQ, c.NR_MAIORQMENORQ,
                          QString::number(c.IDcep), textoSituacaoCep(c.SIT_REG)});
    }
    GRIDDADOS->adicionarLinhas(linhas);
    if (cortada)
        ui::MSG(textoLimitePesquisaCep(), QString(), &tela_);
    else
        Q_EMIT dica(QStringLiteral("SELECIONE UM ITEM ,DANDO UM DUPLO CLICK NA LINHA DA GRID SELECIONADA"));
    GRIDDADOS->setEnabled(true);
    // Counts the rows listed, so a search that was cut says 300 and not the number matched.
    LBLITG->setText(QString::number(ceps.size()) + QStringLiteral(" ITENS SELECIONADOS"));
    LBLITG->show();
}

// Takes the address filters back to none. Setting an index runs no handler, so each code is
// emptied beside its list; one left behind would go on narrowing the search unseen. City and
// district keep their old items and are therefore disabled until a state is chosen again.
void PesquisaCep::BTLIMPARPESQUISA_Click()
{
    BTPESQUISAR->hide();
    CMBESTADO_CST->setCurrentIndex(-1);
    LBLCUF.clear();
    CMBCIDADE_CST->setCurrentIndex(-1);
    CMBCIDADE_CST->setEnabled(false);
    CMBBAIRRO_CST->setCurrentIndex(-1);
    CMBBAIRRO_CST->setEnabled(false);
    LBLCODBAIRRO.clear();
    LBLCMUN.clear();
    CMBLOGRADOURO_CST->setCurrentIndex(CMBLOGRADOURO_CST->findText(QStringLiteral("TODOS")));
    LBLCLG.clear();
    tela_.guardar(proc::AJUSTAR_GRIDCEP, QStringLiteral("AJUSTAR_GRIDCEP"), [this] { AJUSTAR_GRIDCEP(); });
}

// Loads the cities of the chosen state and drops the city and district codes, which would
// otherwise combine the new state with a city of the old one. No search starts here and the search
// button is not shown yet.
void PesquisaCep::CMBESTADO_CST_Click()
{
    if (CMBESTADO_CST->currentText().isEmpty())
        return;
    LBLCUF = QString::number(db::OBTER_CODIGO(CMBESTADO_CST->currentText(), QStringLiteral("ZTR_UF"),
                                              QStringLiteral("ESTADO"), QStringLiteral("cUF")));
    ui::PREENCHER_COMBO_FILTRO(CMBCIDADE_CST, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"),
                               QStringLiteral("cUF"), LBLCUF);
    CMBCIDADE_CST->show();
    CMBCIDADE_CST->setEnabled(true);
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    // The districts were the last city's: none stays on show that the search would not read.
    CMBBAIRRO_CST->clear();
    CMBBAIRRO_CST->setEnabled(false);
}

void PesquisaCep::CMBCIDADE_CST_Click()
{
    if (CMBCIDADE_CST->currentText().isEmpty())
        return;
    const std::optional<CidadeLida> c = cidadePorNome(CMBCIDADE_CST->currentText(), LBLCUF);
    // An empty code is how a filter is dropped, so a city that is no longer found gets "0" and
    // does not widen the search to the whole state. The name is looked up within LBLCUF, since two
    // states may have cities of one name.
    LBLCMUN = c ? c->cMun : QStringLiteral("0");
    LBLCODBAIRRO.clear();
    ui::PREENCHER_COMBO_FILTRO(CMBBAIRRO_CST, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"),
                               QStringLiteral("cMun"), LBLCMUN);
    CMBBAIRRO_CST->show();
    CMBBAIRRO_CST->setEnabled(true);
    BTPESQUISAR->show();
}

// The name is looked up within the chosen city. As with the city, "0" keeps a filter in place when
// the district is no longer found.
void PesquisaCep::CMBBAIRRO_CST_Click()
{
    if (CMBBAIRRO_CST->currentText().isEmpty())
        return;
    const std::optional<BairroLido> b = bairroPorNome(CMBBAIRRO_CST->currentText(), LBLCMUN);
    LBLCODBAIRRO = b ? b->cBAIRRO : QStringLiteral("0");
    BTPESQUISAR->show();
}

void PesquisaCep::CMBLOGRADOURO_CST_Click()
{
    const QString texto = CMBLOGRADOURO_CST->currentText();
    if (texto.isEmpty())
        return;
    if (texto == u"TODOS")
        LBLCLG.clear();
    else
        LBLCLG = QString::number(db::OBTER_CODIGO(texto, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"),
                                                  QStringLiteral("CLG")));
}

// The mode has to be set before consistir runs, and it is not put back here. If the check refuses
// the code, no search runs and the grid stays as it was.
void PesquisaCep::MSKCEPCST_Enter()
{
    // The code is checked as the screen checks a chosen code.
    tela_.LBLPROCESSO = modo::SEL.toString();
    if (tela_.consistir())
        CARREGAR_GRIDCEP();
}

// Row 0 holds the headings and is counted by linhas(): three codes found make 4 rows, of which 1
// to 3 can be picked. A click on the headings or in an empty grid is ignored.
void PesquisaCep::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (GRIDDADOS->linhas() <= 1 || linha < 1)
        return;
    // Column 0 is the code and column 16 the key, both sent as the grid's text. The key is needed
    // because several streets may share one city-wide code.
    Q_EMIT cepEscolhido(GRIDDADOS->texto(linha, 0), GRIDDADOS->texto(linha, 16));
}

} // namespace arv::partes
