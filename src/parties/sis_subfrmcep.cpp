/*
 * Lets the user pick one row among those that share a postal code and hands its key to the opener
 * through ReceptorCepCidade. The constructor builds and connects the widgets, then starts in mode
 * INICIAR, where the list is read and shown. A click on a row stores its key in LBLIDcep and
 * restarts in mode SEL, where the row's details and the Confirmar button appear. LBLPROCESSO
 * decides which frame and buttons are visible, while LBLCEP drives the search. Cancelar returns to
 * the list; Confirmar checks the key once more before handing it over and closing.
 */
#include "parties/sis_subfrmcep.h"

#include "parties/cep_dados.h"
#include "parties/receptores.h"

#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int BTCONFIRMAR_Click = 8;
constexpr int LBLMOSTRAR_Click = 9;
constexpr int GRIDDADOS_Click = 10;
constexpr int TXTPESQUISA_Change = 13;
constexpr int TXTPESQUISA_KeyPress = 14;
constexpr int AJUSTAR_GRIDCEP = 15;
constexpr int CARREGAR_GRIDCEP = 16;
constexpr int BTCANCELAR_Click = 101;
constexpr int BTSAIR_Click = 102;
} // namespace proc

using ui::nomeado;

// The lists are typed into, show at least 18 characters and widen to their longest item.
constexpr kit::Lista kLista{.largura = 18, .digitavel = true, .cresce = true};

} // namespace

// The opener's code and key are only stored here; IDENTIFICAR_FORMULARIO copies them into LBLCEP
// and LBLIDcep. The receiver is kept as a plain pointer that may be null, in which case Confirmar
// closes without handing anything over. A receiver that is given must outlive the screen.
SIS_SUBFRMCEP::SIS_SUBFRMCEP(const db::Sessao &sessao, const QString &tituloOpener, const QString &cep,
                             const QString &idCep, const QString &buscaCep, ReceptorCepCidade *receptor, QWidget *pai)
    : ui::Tela(u'S', 456, sessao, pai), LBLBUSCACEP(buscaCep), receptor_(receptor), cepAbridor_(cep),
      idCepAbridor_(idCep)
{
    setWindowTitle(QStringLiteral("CONSULTA CEP CIDADE"));
    resize(980, 600);
    // No action combo on this screen.
    CMBSEL->hide();

    FRAAPRESENTA = kit::quadro(corpo(), "FRAAPRESENTA");
    FRAGRID =
        new ui::QuadroBusca(QStringLiteral("INFORME O NOME DO LOGRADOURO"), ui::QuadroBusca::Alternavel, FRAAPRESENTA);
    FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMOSTRAR"));
    // An alias of the box inside the search frame, not a second one: LIMPAR_CAMPOS clears it here
    // and CARREGAR_GRIDCEP reads the text through FRAGRID.
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    TXTPESQUISA->setMaxLength(100); // ENDERECO
    CMBORDENAR = kit::lista(FRAGRID, "CMBORDENAR");
    FRAGRID->grade()->addWidget(kit::legenda(FRAGRID, QStringLiteral("ORDENAR POR:")), ui::QuadroBusca::linhaLivre(),
                                0);
    FRAGRID->grade()->addWidget(CMBORDENAR, ui::QuadroBusca::linhaLivre(), 1);
    GRIDDADOS = nomeado(new ui::Grade(FRAAPRESENTA), "GRIDDADOS");
    LBLITG = kit::rotulo(FRAAPRESENTA, "LBLITG");
    {
        auto *l = new QVBoxLayout(FRAAPRESENTA);
        l->addWidget(FRAGRID);
        // The list takes the spare height; the search frame and the counter keep their own.
        l->addWidget(GRIDDADOS, 1);
        l->addWidget(LBLITG);
    }

    FRADADOS = kit::quadro(corpo(), "FRADADOS");
    MSKCEP = kit::caixaMascara(FRADADOS, "MSKCEP", ui::mascara::CEP);
    CMBTIPOCEP = kit::lista(FRADADOS, "CMBTIPOCEP", kLista);
    CMBTIPOCEP->lineEdit()->setMaxLength(60);
    CMBLOGRADOURO = kit::lista(FRADADOS, "CMBLOGRADOURO", kLista);
    CMBLOGRADOURO->lineEdit()->setMaxLength(30);
    LBLCLG = kit::rotulo(FRADADOS, "LBLCLG");
    TXTENDERECO = kit::caixa(FRADADOS, "TXTENDERECO");
    TXTENDERECO->setMaxLength(100);
    CMBBAIRRO = kit::lista(FRADADOS, "CMBBAIRRO", kLista);
    CMBBAIRRO->lineEdit()->setMaxLength(100);
    LBLCODBAIRRO = kit::rotulo(FRADADOS, "LBLCODBAIRRO");
    LBLREGIAOCID = kit::rotulo(FRADADOS, "LBLREGIAOCID");
    CMBCIDADE = kit::lista(FRADADOS, "CMBCIDADE", kLista);
    CMBCIDADE->lineEdit()->setMaxLength(60);
    CMBESTADO = kit::lista(FRADADOS, "CMBESTADO", kLista);
    CMBESTADO->lineEdit()->setMaxLength(60);
    LBLUF = kit::rotulo(FRADADOS, "LBLUF");
    LBLPAIS = kit::rotulo(FRADADOS, "LBLPAIS");
    // The key of the row chosen is the screen's, not shown.
    LBLIDcep = kit::rotulo(FRADADOS, "LBLIDcep");
    LBLIDcep->hide();
    CHKHOMOLOGADO = kit::marca(FRADADOS, "CHKHOMOLOGADO");
    LBLCIDADE_ESTADO = kit::rotulo(FRADADOS, "LBLCIDADE_ESTADO");
    {
        auto *g = new QGridLayout(FRADADOS);
        // The row counter advances on the last widget of each row, so whatever comes before it
        // shares that row. CMBLOGRADOURO is placed with r at 2, LBLCLG beside it uses r++, and
        // ENDEREÇO then starts at row 3. A widget added to a row must take over the r++ if it
        // becomes the last one.
        int r = 0;
        g->addWidget(kit::legenda(nullptr, QStringLiteral("CEP:")), r, 0);
        g->addWidget(MSKCEP, r++, 1);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO DE CEP:")), r, 0);
        g->addWidget(CMBTIPOCEP, r++, 1, 1, 3);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("LOGRADOURO .:")), r, 0);
        g->addWidget(CMBLOGRADOURO, r, 1);
        g->addWidget(LBLCLG, r++, 2);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("ENDEREÇO .:")), r, 0);
        g->addWidget(TXTENDERECO, r++, 1, 1, 3);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("BAIRRO .:")), r, 0);
        g->addWidget(CMBBAIRRO, r, 1);
        g->addWidget(LBLCODBAIRRO, r++, 2);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("REGIÃO BAIRRO.:")), r, 0);
        g->addWidget(LBLREGIAOCID, r++, 1);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("CIDADE/MUNICIPIO.:")), r, 0);
        g->addWidget(CMBCIDADE, r++, 1);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("UF/ESTADO.:")), r, 0);
        g->addWidget(CMBESTADO, r, 1);
        g->addWidget(LBLUF, r++, 2);
        g->addWidget(kit::legenda(nullptr, QStringLiteral("PAÍS.:")), r, 0);
        g->addWidget(LBLPAIS, r++, 1);
        g->addWidget(CHKHOMOLOGADO, r++, 0, 1, 4);
        g->addWidget(LBLCIDADE_ESTADO, r++, 0, 1, 4);
        // After eleven rows r is 11, the first empty row; it absorbs the spare height so the
        // fields stay together at the top.
        g->setRowStretch(r, 1);
        g->setColumnStretch(3, 1);
    }

    BTCANCELAR = kit::botao(corpo(), "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTCONFIRMAR = kit::botao(corpo(), "BTCONFIRMAR", QStringLiteral("C&onfirmar"));
    BTSAIR = kit::botao(corpo(), "BTSAIR", QStringLiteral("&Sair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTCANCELAR, BTCONFIRMAR, BTSAIR})
        botoes->addWidget(b);
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    // Both frames get the same stretch, but MOSTRAR_OBJETOS shows at most one at a time, so the
    // visible one fills the window.
    raiz->addWidget(FRAAPRESENTA, 1);
    raiz->addWidget(FRADADOS, 1);
    raiz->addLayout(botoes);

    FRAGRID->guardarLegendas(guarda(), {proc::LBLMOSTRAR_Click, QStringLiteral("LBLMOSTRAR_Click"), {}});
    // Each handler connected here runs inside guardar with its procedure number and name, which is
    // how an error gets the tag of the procedure it came from. A new handler needs its own pair.
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCONFIRMAR_Click, QStringLiteral("BTCONFIRMAR_Click"), [this] { BTCONFIRMAR_Click(); });
    });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCANCELAR_Click, QStringLiteral("BTCANCELAR_Click"), [this] { BTCANCELAR_Click(); });
    });
    // Leaves through reject() and never reaches the receiver, so the opener's address key is not
    // changed from here.
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { reject(); }); });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"), [this] { CARREGAR_GRIDCEP(); });
    });
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { CARREGAR_GRIDCEP(); });
    });

    // The start comes last because it calls this class's overrides, which use the widgets built
    // above; during the base constructor these overrides would not be reached yet. LBLOUTROFORM is
    // set before reiniciarEm because IDENTIFICAR_FORMULARIO picks the window title from it.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this, &tituloOpener] {
        LBLOUTROFORM = tituloOpener;
        reiniciarEm(modo::INICIAR);
    });
}

void SIS_SUBFRMCEP::LIMPAR_CAMPOS()
{
    // Signals are blocked so that emptying the box does not count as a change typed by the user
    // and trigger a list reload of its own.
    TXTPESQUISA->blockSignals(true);
    TXTPESQUISA->clear();
    TXTPESQUISA->blockSignals(false);
}

void SIS_SUBFRMCEP::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // Other openers keep the plain title set in the constructor.
    if (LBLOUTROFORM == u"CADASTRO CLIENTE")
        setWindowTitle(QStringLiteral("CONSULTA CEP CIDADE - CADASTRO DE CLIENTE "));
    else if (LBLOUTROFORM == u"CADASTRO FORNECEDOR")
        setWindowTitle(QStringLiteral("CONSULTA CEP CIDADE - CADASTRO DE FORNECEDOR "));
    // Every opener hands its code and key over; the title only names the window.
    LBLCEP = cepAbridor_;
    // The opener's key is only the starting value; GRIDDADOS_Click replaces it with the key of the
    // row picked.
    LBLIDcep->setText(idCepAbridor_);
}

void SIS_SUBFRMCEP::CARREGAR_COMBO()
{
    // The list is emptied before it is filled, so a repeated call does not double the items. The
    // item texts are also the sort argument given to pesquisarCepCidade, so rewording one changes
    // the query. Index 1 makes ENDERECO the initial order.
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("CEP"), QStringLiteral("ENDERECO")});
    CMBORDENAR->setCurrentIndex(1);
}

void SIS_SUBFRMCEP::MOSTRAR_BOTOES()
{
    // Confirming and cancelling make sense only with a row chosen, so both buttons start hidden
    // and come back in mode SEL alone. Sair is available in every mode.
    BTCANCELAR->hide();
    BTCONFIRMAR->hide();
    BTSAIR->show();
    if (LBLPROCESSO == modo::SEL) {
        BTCANCELAR->show();
        BTCONFIRMAR->show();
    }
}

void SIS_SUBFRMCEP::MOSTRAR_OBJETOS()
{
    FRAAPRESENTA->hide();
    FRADADOS->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAAPRESENTA->show();
        // The list is read again at each return to INICIAR, so coming back with Cancelar shows the
        // rows as they are now.
        CARREGAR_GRIDCEP();
    } else if (LBLPROCESSO == modo::SEL) {
        FRADADOS->show();
        // Disabling the frame disables all the fields in it: the details are for reading, and
        // nothing here saves them.
        FRADADOS->setEnabled(false);
    }
}

// Prepares the list for a new load: search on each change, counter hidden, headings set. With the
// blank code of cepVazio() it leaves everything as it was.
void SIS_SUBFRMCEP::AJUSTAR_GRIDCEP()
{
    if (LBLCEP == cepVazio())
        return;
    FRAGRID->definirDisparo(ui::QuadroBusca::Disparo::CadaMudanca);
    GRIDDADOS->setEnabled(true);
    LBLITG->hide();
    // The order here must match the rows built in CARREGAR_GRIDCEP. GRIDDADOS_Click reads the key
    // from column 8, which is IDCEP counting from 0, so a column inserted before it means changing
    // that index too.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"CEP", 900},   {u"LOGRADOURO", 1400}, {u"ENDEREÇO", 3500}, {u"NUMERO", 1500}, {u"COMPLEMENTO", 3500},
        {u"BAIRRO", 3000}, {u"PAIS", 2000},     {u"TIPO CEP", 3500}, {u"IDCEP", 1000},  {u"SITUAÇÃO DO CADASTRO", 3500},
    };
    GRIDDADOS->definirCabecalhos(colunas);
}

void SIS_SUBFRMCEP::CARREGAR_GRIDCEP()
{
    guardar(proc::CARREGAR_GRIDCEP, QStringLiteral("CARREGAR_GRIDCEP"), [this] {
        // The headings are prepared under their own error tag, before the test of the code below.
        guardar(proc::AJUSTAR_GRIDCEP, QStringLiteral("AJUSTAR_GRIDCEP"), [this] { AJUSTAR_GRIDCEP(); });
        if (LBLCEP.isEmpty() || LBLCEP == cepVazio())
            return;
        // A fresh list has no row chosen yet, so there is nothing to confirm or cancel.
        BTCANCELAR->hide();
        BTCONFIRMAR->hide();
        std::vector<QStringList> linhas;
        for (const CepLido &c :
             pesquisarCepCidade(LBLCEP, FRAGRID->texto(), FRAGRID->casamento(), CMBORDENAR->currentText()))
            linhas.push_back({c.CEP, c.LOGRADOURO, c.ENDERECO, c.NUMERO, c.textoComplemento(), c.BAIRRO,
                              c.PAIS.value_or(QString()), c.textoTipo(), QString::number(c.IDcep),
                              textoSituacaoCep(c.SIT_REG)});
        // With no match the grid gets no rows and the counter stays hidden, as AJUSTAR_GRIDCEP
        // left it.
        if (linhas.empty())
            return;
        GRIDDADOS->adicionarLinhas(linhas);
        GRIDDADOS->show();
        GRIDDADOS->setEnabled(true);
        // Counts the rows found, not rows marked by the user: three streets give "3 ITENS
        // SELECIONADOS".
        LBLITG->setText(QString::number(linhas.size()) + QStringLiteral(" ITENS SELECIONADOS"));
        LBLITG->show();
    });
}

void SIS_SUBFRMCEP::GRIDDADOS_Click()
{
    // Row 0 holds the headings. With two streets linhas() is 3 and the first street is row 1, so a
    // grid of one row has nothing to pick and a click on row 0 is ignored.
    const int linha = GRIDDADOS->linhaAtual();
    if (GRIDDADOS->linhas() <= 1 || linha < 1)
        return;
    // A street deleted since the list was read is not chosen: "Confirmar" would hand
    // its key back to the opener. The list stays for another pick.
    if (!ui::aceitar(CONSISTIR_CEP_LISTADO(GRIDDADOS->texto(linha, 8).toInt()), this))
        return;
    // The key is stored before the restart because MOSTRAR_DADOS reads the row to show from this
    // label.
    LBLIDcep->setText(GRIDDADOS->texto(linha, 8));
    reiniciarEm(modo::SEL);
}

void SIS_SUBFRMCEP::MOSTRAR_DADOS()
{
    // toInt() gives 0 for an empty or non-numeric label, and 0 stands for no row chosen.
    const qint32 id = LBLIDcep->text().toInt();
    if (id == 0)
        return;
    // The details are the chosen row's or none: a row shown before must not stand
    // beside the key that "Confirmar" hands back.
    esvaziarDetalhes();
    // Details of live rows only: a homologated row can be chosen but not shown.
    const std::optional<CepLido> l = lerCep(id, true);
    // A row that lerCep does not return leaves the details blank, but LBLIDcep keeps its key and
    // Confirmar can still hand it back.
    if (!l)
        return;
    MSKCEP->setText(l->CEP);
    // Without a country the label stays blank, as esvaziarDetalhes left it.
    if (l->PAIS)
        LBLPAIS->setText(*l->PAIS);
    LBLUF->setText(l->UF.value_or(QString()));
    // setEditText writes into the edit line of the combo without needing a matching item, which
    // works because kLista makes these lists typable.
    CMBESTADO->setEditText(l->ESTADO);
    CMBCIDADE->setEditText(l->CIDADE);
    CMBBAIRRO->setEditText(l->BAIRRO);
    LBLCODBAIRRO->setText(l->cBAIRRO);
    LBLREGIAOCID->setText(l->REGIAO);
    LBLCLG->setText(l->CLG);
    CMBLOGRADOURO->setEditText(l->LOGRADOURO);
    TXTENDERECO->setText(l->ENDERECO);
    // The type's code and its name are set together or both stay empty, so a name never stands
    // without its code.
    if (l->IDtCEP) {
        LBLIDtCEP = QString::number(*l->IDtCEP);
        CMBTIPOCEP->setEditText(l->TIPO_CEP);
    }
    // The caption and the tick come from the same SIT_REG, so they change together.
    CHKHOMOLOGADO->setText(textoSituacaoCep(l->SIT_REG));
    CHKHOMOLOGADO->setChecked(cepHomologado(l->SIT_REG));
    LBLCIDADE_ESTADO->setText(l->CIDADE + u'-' + l->ESTADO);
}

// Blanks every field that MOSTRAR_DADOS fills, so a field added there must be added here as well.
// LBLIDcep is left out on purpose of the caller: it holds the key of the row about to be shown.
void SIS_SUBFRMCEP::esvaziarDetalhes()
{
    MSKCEP->esvaziar();
    for (QComboBox *c : {CMBTIPOCEP, CMBLOGRADOURO, CMBBAIRRO, CMBCIDADE, CMBESTADO})
        c->setEditText(QString());
    for (QLabel *r : {LBLCLG, LBLCODBAIRRO, LBLREGIAOCID, LBLUF, LBLPAIS, LBLCIDADE_ESTADO})
        r->clear();
    TXTENDERECO->clear();
    LBLIDtCEP.clear();
    CHKHOMOLOGADO->setText(QString());
    CHKHOMOLOGADO->setChecked(false);
}

void SIS_SUBFRMCEP::BTCONFIRMAR_Click()
{
    // The address names that may receive a key; another value in LBLBUSCACEP hands nothing over.
    static const QStringList enderecos = {QStringLiteral("CEP"), QStringLiteral("CEP-ENTREGA"),
                                          QStringLiteral("CEP-FATURA")};
    const qint32 id = LBLIDcep->text().toInt();
    // If there is no receiver, no key or no known address name, the screen still closes as
    // accepted, just without calling the opener.
    if (receptor_ && id != 0 && enderecos.contains(LBLBUSCACEP)) {
        // A street deleted since it was chosen is not handed back: the opener would
        // keep a key no row has. Back to the list for another pick.
        if (!ui::aceitar(CONSISTIR_CEP_LISTADO(id), this)) {
            reiniciarEm(modo::INICIAR);
            return;
        }
        // The address name goes along with the key so the opener can tell which of its addresses
        // the choice belongs to.
        receptor_->DEFINIR_IDCEP(LBLBUSCACEP, id);
    }
    accept();
}

// Drops the row chosen and goes back to the list; the screen stays open, unlike with Sair.
void SIS_SUBFRMCEP::BTCANCELAR_Click()
{
    reiniciarEm(modo::INICIAR);
}

// Takes the receiver by reference, so a screen opened this way always has one.
void abrirSisSubfrmCep(const db::Sessao &sessao, const QString &tituloOpener, const QString &cep,
                       const QString &idCep, const QString &buscaCep, ReceptorCepCidade &receptor, QWidget *pai)
{
    auto *tela = new SIS_SUBFRMCEP(sessao, tituloOpener, cep, idCep, buscaCep, &receptor, pai);
    // The screen is created on the heap and deletes itself when closed, so no caller may keep a
    // pointer to it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
