/*
 * Builds the contact search box and turns its filters into the rows of a grid. The constructor
 * makes the widgets and wires their signals to handlers run through tela_.guardar; a handler
 * stores a looked-up code, switches the phone boxes or calls CARREGAR_GRIDCONTATO. That method
 * gathers the state of the filters into a FiltroContato, hands it to pesquisarContatos and writes
 * the answer under the headings AJUSTAR_GRIDCONTATO has set for the screen's current step. A click
 * on a row leaves as the contatoEscolhido signal. carregarListas has to run before preparar, which
 * picks an item from a list it fills.
 */
#include "parties/contato_pesquisa.h"

#include "parties/contatos_dados.h"

#include "core/db/configuracao.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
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

// Steps of the contact screen (LBLPSE) that the search tells apart.
constexpr qint32 PASSO_MANUTENCAO = 77;
constexpr qint32 PASSO_CONSULTAR = 78;
constexpr qint32 PASSO_CONSULTA_GERAL = 79;

// The search's procedures, by their numbers in the contact screen's error tags.
namespace proc {
constexpr int GRIDDADOS_Click = 22;
constexpr int AJUSTAR_GRIDCONTATO = 33;
constexpr int CARREGA_GRIDCONTATO = 34;
constexpr int TXTPESQUISA_Change = 35;
constexpr int TXTPESQUISA_KeyPress = 36;
constexpr int LBLMNOMEPRODUTO_Click = 37;
constexpr int OPTFIM_Click = 38;
constexpr int OPTQQPARTE_Click = 39;
constexpr int OPTCOMECA_Click = 40;
constexpr int LBLLIMPARPESQUISA_Click = 41;
constexpr int OPT8CST_Click = 42;
constexpr int OPT9CST_Click = 43;
constexpr int CMBOPCST_Click = 44;
constexpr int CMBCONTATOCST_Click = 45;
constexpr int CMBORDENAR_Click = 46;
constexpr int CMBCARGOCST_Click = 47;
constexpr int BTPESQUISAR_Click = 48;
constexpr int MSKCELULARCST_KeyPress = 52;
constexpr int MSKFONECST_KeyPress = 53;
} // namespace proc

// The actions of the contact screen whose lists show more columns.
const QString acaoManutencao = QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO");
const QString acaoConsultar = QStringLiteral("CRS98-CONSULTAR CONTATO");
const QString acaoGeral = QStringLiteral("CCT01-CONSULTAR CONTATO - GERAL");

using ui::nomeado;
using Cabecalho = ui::Grade::Cabecalho;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

// The lists show at least 16 characters and widen to their longest item.
constexpr kit::Lista kLista{.largura = 16, .cresce = true};

} // namespace

// tela and parte are kept as references, so both must outlive this box. A party put into the same
// ParteEscolhida later is seen by the next search without telling this class.
PesquisaContato::PesquisaContato(ui::Tela &tela, const ParteEscolhida &parte, QWidget *pai)
    : QGroupBox(pai),
      tela_(tela),
      parte_(parte)
{
    setObjectName(QStringLiteral("FRACONSULTAR"));
    // Made without a parent, but the layout at the end of the constructor takes it and makes it a
    // child of this box, which then owns it and the widgets created inside it.
    FRAGRID =
        new ui::QuadroBusca(QStringLiteral("NOME DO CONTATO"), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar);
    FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    TXTPESQUISA->setMaxLength(100); // NOME_CONTATO
    LBLMCARGO = kit::legenda(FRAGRID, QStringLiteral(" CARGO"), "LBLMCARGO");
    CMBCARGOCST = kit::lista(FRAGRID, "CMBCARGOCST", kLista);
    CMBCONTATOCST = kit::lista(FRAGRID, "CMBCONTATOCST", kLista);
    CMBOPCST = kit::lista(FRAGRID, "CMBOPCST", kLista);
    MSKTEL8 = kit::caixaMascara(FRAGRID, "MSKTEL8", u"____.____");
    MSKTEL9 = kit::caixaMascara(FRAGRID, "MSKTEL9", u"_.____.____");
    FRACST = kit::quadro(FRAGRID, "FRACST");
    OPT8CST = kit::opcao(FRACST, "OPT8CST", QStringLiteral("8 Digitos"));
    OPT9CST = kit::opcao(FRACST, "OPT9CST", QStringLiteral("9 Digitos"));
    OPT9CST->setChecked(true);
    {
        auto *l = new QHBoxLayout(FRACST);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(OPT8CST);
        l->addWidget(OPT9CST);
    }
    CMBORDENAR = kit::lista(FRAGRID, "CMBORDENAR", kLista);
    // The screen puts the search button in its own row of buttons.
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"));

    // The filters keep to the width their captions need; the list takes the rest.
    FRAGRID->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    QGridLayout *g = FRAGRID->grade();
    g->addWidget(LBLMCARGO, 2, 0);
    g->addWidget(CMBCARGOCST, 2, 1, 1, 3);
    g->addWidget(kit::legenda(FRAGRID, QStringLiteral("TIPO DE CONTATO")), 3, 0);
    g->addWidget(CMBCONTATOCST, 3, 1, 1, 3);
    g->addWidget(kit::legenda(FRAGRID, QStringLiteral("OPÇÃO ")), 4, 0);
    g->addWidget(CMBOPCST, 4, 1);
    // Both phone boxes sit in the same cell, so whoever shows one must hide the other, as
    // CMBOPCST_Click and the two digit options do.
    g->addWidget(MSKTEL8, 4, 2);
    g->addWidget(MSKTEL9, 4, 2);
    g->addWidget(FRACST, 5, 1, 1, 2);
    g->addWidget(kit::legenda(FRAGRID, QStringLiteral("ORDENAR POR:")), 6, 0);
    g->addWidget(CMBORDENAR, 6, 1);
    g->setRowStretch(7, 1);

    GRIDCONTATO = nomeado(new ui::Grade(this), "GRIDCONTATO");
    GRIDCONTATO->fixarPrimeiraColuna();
    auto *l = new QHBoxLayout(this);
    l->addWidget(FRAGRID);
    l->addWidget(GRIDCONTATO, 1);

    FRAGRID->guardarLegendas(tela_.guarda(), {proc::LBLMNOMEPRODUTO_Click, QStringLiteral("LBLMNOMEPRODUTO_Click"),
                                              proc::LBLLIMPARPESQUISA_Click});
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        tela_.guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"),
                      [this] { CARREGAR_GRIDCONTATO(); });
    });
    // Each change of the name runs a whole search, so the grid follows the typing without Enter or
    // the button.
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        tela_.guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"),
                      [this] { CARREGAR_GRIDCONTATO(); });
    });
    connect(FRAGRID, &ui::QuadroBusca::casamentoEscolhido, this, [this] {
        const int numero = FRAGRID->numeroDaOpcao(proc::OPTQQPARTE_Click, proc::OPTCOMECA_Click, proc::OPTFIM_Click);
        // The procedure name is built from the chosen option's object name plus "_Click", and
        // numeroDaOpcao picks the matching number. Renaming those widgets changes the text given
        // to the guard.
        tela_.guardar(numero, FRAGRID->opcaoEscolhida()->objectName() + QStringLiteral("_Click"), [this] {
            if (!FRAGRID->texto().isEmpty())
                CARREGAR_GRIDCONTATO();
        });
    });
    // activated fires only when the user picks an item, not on setCurrentIndex. Filling and
    // resetting the lists therefore starts no lookup or search, and code that wants a handler's
    // effect has to call it, as preparar does.
    connect(CMBCARGOCST, &QComboBox::activated, this, [this] {
        tela_.guardar(proc::CMBCARGOCST_Click, QStringLiteral("CMBCARGOCST_Click"), [this] { CMBCARGOCST_Click(); });
    });
    connect(CMBCONTATOCST, &QComboBox::activated, this, [this] {
        tela_.guardar(proc::CMBCONTATOCST_Click, QStringLiteral("CMBCONTATOCST_Click "),
                      [this] { CMBCONTATOCST_Click(); });
    });
    connect(CMBOPCST, &QComboBox::activated, this, [this] {
        tela_.guardar(proc::CMBOPCST_Click, QStringLiteral("CMBOPCST_Click"), [this] { CMBOPCST_Click(); });
    });
    // Switching the digits only swaps the visible box. What was typed in the hidden one stays
    // there, and pesquisarContatos reads just the box that matches the chosen option.
    connect(OPT8CST, &QRadioButton::clicked, this, [this] {
        tela_.guardar(proc::OPT8CST_Click, QStringLiteral("OPT8CST_Click"), [this] {
            MSKTEL8->show();
            MSKTEL9->hide();
        });
    });
    connect(OPT9CST, &QRadioButton::clicked, this, [this] {
        tela_.guardar(proc::OPT9CST_Click, QStringLiteral("OPT9CST_Click"), [this] {
            MSKTEL9->show();
            MSKTEL8->hide();
        });
    });
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        tela_.guardar(proc::CMBORDENAR_Click, QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR->currentText().isEmpty())
                CARREGAR_GRIDCONTATO();
        });
    });
    ui::filtros::enterExecuta(MSKTEL8, [this] {
        tela_.guardar(proc::MSKCELULARCST_KeyPress, QStringLiteral("MSKCELULARCST_KeyPress"),
                      [this] { BTPESQUISAR->show(); });
    });
    ui::filtros::enterExecuta(MSKTEL9, [this] {
        tela_.guardar(proc::MSKFONECST_KeyPress, QStringLiteral("MSKFONECST_KeyPress"),
                      [this] { BTPESQUISAR->show(); });
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        tela_.guardar(proc::BTPESQUISAR_Click, QStringLiteral("BTPESQUISAR_Click"), [this] { CARREGAR_GRIDCONTATO(); });
    });
    connect(GRIDCONTATO, &arv::ui::Grade::cellClicked, this, [this] {
        tela_.guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDCONTATO_Click(); });
    });
}

// Index -1 leaves the type and job title with nothing picked, so their text is empty and their
// handlers return at once. With cargos false the job titles are left as they were. The other two
// lists have fixed items and start on the first one, FONE and NOME.
void PesquisaContato::carregarListas(const QString &grupo, bool cargos)
{
    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBCONTATOCST, QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                     QStringLiteral("TIPO_CONTATO"), QStringLiteral("Ectato"), grupo);
    CMBCONTATOCST->setCurrentIndex(-1);
    if (cargos) {
        ui::PREENCHER_COMBO(CMBCARGOCST, QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"));
        CMBCARGOCST->setCurrentIndex(-1);
    }
    // Cleared before the items are added, since a second call would otherwise list them twice.
    // pesquisarContatos compares these texts literally, as it does those of CMBORDENAR, so a
    // changed caption there would silently drop the filter or the order.
    CMBOPCST->clear();
    CMBOPCST->addItems({QStringLiteral("FONE"), QStringLiteral("CELULAR")});
    CMBOPCST->setCurrentIndex(0);
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    CMBORDENAR->setCurrentIndex(0);
}

void PesquisaContato::mostrarCargo(bool mostrar)
{
    LBLMCARGO->setVisible(mostrar);
    CMBCARGOCST->setVisible(mostrar);
}

// findText gives -1 while the list is still empty; the text is then empty too and CMBOPCST_Click
// returns without arranging the phone boxes. The handler is called by hand because setCurrentIndex
// does not emit activated.
void PesquisaContato::preparar()
{
    AJUSTAR_GRIDCONTATO();
    CMBOPCST->setCurrentIndex(CMBOPCST->findText(QStringLiteral("FONE")));
    CMBOPCST_Click();
    TXTPESQUISA->setFocus();
}

// With both codes empty, pesquisarContatos adds no condition on job title or type to the next
// query.
void PesquisaContato::limpar()
{
    FRAGRID->limpar();
    LBLCODCARGO.clear();
    LBLCODCONTATO.clear();
}

// Column 0 must stay the contact's code, because GRIDCONTATO_Click reads it from there. Without a
// step, PSE counts as 0 and the five basic columns remain. Steps 77 and 78 give 5 + 5 = 10
// columns, and step 79 gives 5 + 2 + 5 = 12, with the party's two before the contact's details.
void PesquisaContato::AJUSTAR_GRIDCONTATO()
{
    tela_.guardar(proc::AJUSTAR_GRIDCONTATO, QStringLiteral("AJUSTAR_GRIDCONTATO"), [this] {
        const qint32 pse = tela_.PSE.value_or(0);
        std::vector<Cabecalho> colunas = {{u"CTATO", 1000, centro},
                                          {u"NOME DO CONTATO", 5000, esquerda},
                                          {u"TELEFONE", 1000, centro},
                                          {u"CELULAR", 1000, centro},
                                          {u"EMAIL", 3000, esquerda}};
        if (pse == PASSO_CONSULTA_GERAL) {
            colunas.push_back({u"TIPO RAZAO", 1200, esquerda});
            colunas.push_back({u"RAZAO SOCIAL", 5000, esquerda});
        }
        if (pse == PASSO_MANUTENCAO || pse == PASSO_CONSULTAR || pse == PASSO_CONSULTA_GERAL) {
            colunas.push_back({u"TIPO DE CONTATO", 2000, esquerda});
            colunas.push_back({u"CARGO", 2500, esquerda});
            colunas.push_back({u"ANIVERSARIO", 1500, centro});
            colunas.push_back({u"ATUALIZADA", 1500, centro});
            colunas.push_back({u"CADASTRO", 1500, centro});
        }
        GRIDCONTATO->definirCabecalhos(colunas);
    });
}

void PesquisaContato::CARREGAR_GRIDCONTATO()
{
    tela_.guardar(proc::CARREGA_GRIDCONTATO, QStringLiteral("CARREGA_GRIDCONTATO"), [this] {
        // The headings are set before the rows, so that the columns already fit the current step
        // when the rows arrive.
        AJUSTAR_GRIDCONTATO();
        const qint32 pse = tela_.PSE.value_or(0);
        // These two steps list one party's contacts, so without both its code and its type there
        // is nothing to search. The general consult passes, since it needs no party.
        if ((pse == PASSO_MANUTENCAO || pse == PASSO_CONSULTAR) && (parte_.CRS.isEmpty() || parte_.IDtRS.isEmpty()))
            return;
        FiltroContato f;
        f.pse = pse;
        f.crs = parte_.CRS;
        f.idtRS = parte_.IDtRS;
        f.nome = FRAGRID->texto();
        f.posicao = FRAGRID->casamento();
        f.cCargo = LBLCODCARGO;
        f.idTipoContato = LBLCODCONTATO;
        f.opcaoFone = CMBOPCST->currentText();
        f.celular8 = OPT8CST->isChecked();
        // The eight-digit box serves both FONE and an eight-digit CELULAR. Both boxes are copied
        // as they stand, and pesquisarContatos picks one by opcaoFone and celular8.
        f.fone8 = MSKTEL8->texto();
        f.fone9 = MSKTEL9->texto();
        f.ordem = CMBORDENAR->currentText();
        // The headings follow the step, but the cells follow this action text. The two must agree:
        // the general consult gives 12 cells and the two others 10, in the same order as the
        // headings, or values would land under the wrong column.
        const QString acao = tela_.CMBSEL->currentText();
        std::vector<QStringList> linhas;
        // Dates day first, as the registries' own contact lists show them.
        auto dataDaLista = [](const std::optional<QDate> &d) { return d ? texto::FORMATAR_DATA(*d) : QString(); };
        for (const ContatoListado &l : pesquisarContatos(f)) {
            QStringList c = {QString::number(l.CTATO), l.NOME_CONTATO, l.FONE, l.CELULAR, l.EMAIL};
            if (acao == acaoGeral)
                c << l.TIPO_RS << l.RAZAO_SOCIAL;
            if (acao == acaoGeral || acao == acaoManutencao || acao == acaoConsultar)
                c << l.TIPO_CONTATO << l.NOME_CARGO << dataDaLista(l.DT_NIVER) << dataDaLista(l.DT_UCTO)
                  << dataDaLista(l.DT_EM);
            linhas.push_back(c);
        }
        if (linhas.empty())
            return;
        GRIDCONTATO->adicionarLinhas(linhas);
        // Makes the last contact the current row. With the heading as row 0 and three contacts
        // below it, linhas() is 4 and the current row becomes 3.
        GRIDCONTATO->definirLinhaAtual(GRIDCONTATO->linhas() - 1);
    });
}

// Stores the code behind the chosen name, which is what the query filters by. The search runs at
// once only if a name is already typed; otherwise the code waits for the next search.
void PesquisaContato::CMBCARGOCST_Click()
{
    if (CMBCARGOCST->currentText().isEmpty())
        return;
    LBLCODCARGO = QString::number(db::OBTER_CODIGO(CMBCARGOCST->currentText(), QStringLiteral("ZTR_CARGO"),
                                                   QStringLiteral("NOME_CARGO"), QStringLiteral("cCARGO")));
    if (!TXTPESQUISA->text().isEmpty())
        CARREGAR_GRIDCONTATO();
}

// Unlike the job title, a chosen type never starts the search. It only stores the code and shows
// the button, so the filter takes effect with the next search.
void PesquisaContato::CMBCONTATOCST_Click()
{
    if (CMBCONTATOCST->currentText().isEmpty())
        return;
    LBLCODCONTATO =
        QString::number(db::OBTER_CODIGO(CMBCONTATOCST->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                         QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
    BTPESQUISAR->show();
}

// Arranges the phone boxes for the chosen option: FONE gets the eight-digit box alone, CELULAR
// gets the digit options and the box they point to.
void PesquisaContato::CMBOPCST_Click()
{
    const QString opcao = CMBOPCST->currentText();
    if (opcao.isEmpty())
        return;
    // Both boxes go back to their blank masks, which pesquisarContatos takes as no phone filter.
    // Otherwise a number typed as FONE would still count after changing to CELULAR.
    MSKTEL8->setText(fone8Vazio());
    MSKTEL9->setText(fone9Vazio());
    MSKTEL8->hide();
    MSKTEL9->hide();
    FRACST->hide();
    if (opcao == u"FONE") {
        MSKTEL8->show();
    } else if (opcao == u"CELULAR") {
        (OPT8CST->isChecked() ? MSKTEL8 : MSKTEL9)->show();
        FRACST->show();
    }
    BTPESQUISAR->show();
}

void PesquisaContato::GRIDCONTATO_Click()
{
    // Row 0 is the heading, so a grid of one row holds no contact and a current row below 1 is no
    // choice. The first contact is row 1.
    const int linha = GRIDCONTATO->linhaAtual();
    if (GRIDCONTATO->linhas() <= 1 || linha < 1)
        return;
    Q_EMIT contatoEscolhido(GRIDCONTATO->texto(linha, 0));
}

} // namespace arv::partes
