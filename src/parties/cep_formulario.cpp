/*
 * Builds the entry form of one postal code and keeps the names it shows in step with the codes a
 * save needs. The lists show names, while the LBL strings beside them hold the matching codes,
 * which the list handlers look up. State, city and district form a chain: a choice at one level
 * refills the next list and drops the codes below it. mostrarCep fills the form from a stored row
 * and selects by text, so the type, state, street and complement lists must be loaded before it. A
 * save goes through verificar first and then dados. Handlers started by the user run inside
 * tela_.guardar under their procedure number.
 */
#include "parties/cep_formulario.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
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

// The form's procedures, by their numbers in the postal-code screen's error tags.
namespace proc {
constexpr int CMBBAIRRO_Click = 12;
constexpr int CMBCIDADE_Click = 13;
constexpr int CMBESTADO_Click = 14;
constexpr int CMBLOGRADOURO_Click = 16;
constexpr int MSKCEP_KeyPress = 29;
constexpr int MSKCEP_LostFocus = 30;
constexpr int CMBCOMPLEMENTO_Click = 38;
constexpr int CMBTIPOCEP_Click = 51;
} // namespace proc

// Title of the missing-field boxes that verificar raises; the duplicate box in MSKCEP_LostFocus
// uses ui::tituloPadrao() instead.
const QString tituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// The lists show at least 18 characters and widen to their longest item.
constexpr kit::Lista kLista{.largura = 18, .cresce = true};

// Default caption of the homologation tick. mostrarCep may replace the caption with the text of
// the row's state, so limpar needs the same wording again to put it back.
QString legendaHomologar()
{
    return QStringLiteral("HOMOLOGAR A INFORMAÇÃO COM BASE DO CEP DO CORREIO");
}

} // namespace

// Several widgets are created with a null parent and get theirs when they are added to a layout.
// One that is left out of the layouts would stay without a parent and open as a window of its own
// when shown.
FormularioCep::FormularioCep(ui::Tela &tela, QWidget *pai) : QGroupBox(QStringLiteral("CEP"), pai), tela_(tela)
{
    setObjectName(QStringLiteral("FRACADASTRO"));
    auto *g = new QGridLayout(this);

    CHKHOMOLOGADO =
        kit::marca(nullptr, "CHKHOMOLOGADO", legendaHomologar());
    FRATIPO = kit::quadro(nullptr, "FRATIPO", QStringLiteral("TIPO DE CEP"));
    CMBTIPOCEP = kit::lista(FRATIPO, "CMBTIPOCEP", kLista);
    {
        auto *l = new QHBoxLayout(FRATIPO);
        l->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO DE CEP:")));
        l->addWidget(CMBTIPOCEP, 1);
    }
    MSKCEP = kit::caixaMascara(nullptr, "MSKCEP", ui::mascara::CEP);
    // Leaving the code box is noticed in eventFilter, which works only while this filter is
    // installed.
    MSKCEP->installEventFilter(this);
    LBLMIDCEP = kit::legenda(nullptr, QStringLiteral("ID CEP:"), "LBLMIDCEP");
    LBLIDcep = kit::rotulo(nullptr, "LBLIDcep");
    CMBLOGRADOURO = kit::lista(this, "CMBLOGRADOURO", kLista);
    TXTENDERECO = kit::caixa(this, "TXTENDERECO", {.maximo = 60});
    ui::filtros::maiusculas(TXTENDERECO);
    CMBESTADO = kit::lista(this, "CMBESTADO", kLista);
    LBLUF = kit::rotulo(nullptr, "LBLUF");
    LBLMCIDADE = kit::legenda(nullptr, QStringLiteral("CIDADE/MUNICIPIO.:"), "LBLMCIDADE");
    CMBCIDADE = kit::lista(this, "CMBCIDADE", kLista);
    BTBAIRRO = kit::botao(nullptr, "BTBAIRRO", QStringLiteral("BAIRRO"));
    // The district registry belongs to another module, not built here.
    BTBAIRRO->setEnabled(false);
    CMBBAIRRO = kit::lista(this, "CMBBAIRRO", kLista);
    LBLMREGIAO = kit::legenda(nullptr, QStringLiteral("REGIÃO BAIRRO.:"), "LBLMREGIAO");
    LBLREGIAOCID = kit::rotulo(nullptr, "LBLREGIAOCID");
    LBLPAIS = kit::rotulo(nullptr, "LBLPAIS");

    // r is the grid row, and the last widget of each row advances it: the tick is row 0, the type
    // frame row 1, the code row 2, down to the country in row 9, which leaves r at 10.
    int r = 0;
    g->addWidget(CHKHOMOLOGADO, r++, 0, 1, 4);
    g->addWidget(FRATIPO, r++, 0, 1, 4);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("CEP:")), r, 0);
    g->addWidget(MSKCEP, r, 1);
    g->addWidget(LBLMIDCEP, r, 2);
    g->addWidget(LBLIDcep, r++, 3);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("LOGRADOURO .:")), r, 0);
    g->addWidget(CMBLOGRADOURO, r++, 1);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("ENDEREÇO .:")), r, 0);
    g->addWidget(TXTENDERECO, r++, 1, 1, 3);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("UF/ESTADO.:")), r, 0);
    g->addWidget(CMBESTADO, r, 1);
    g->addWidget(LBLUF, r++, 2);
    g->addWidget(LBLMCIDADE, r, 0);
    g->addWidget(CMBCIDADE, r++, 1);
    g->addWidget(BTBAIRRO, r, 0);
    g->addWidget(CMBBAIRRO, r++, 1);
    g->addWidget(LBLMREGIAO, r, 0);
    g->addWidget(LBLREGIAOCID, r++, 1);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("PAÍS.:")), r, 0);
    g->addWidget(LBLPAIS, r++, 1);

    FRALADO_PAR = kit::quadro(nullptr, "FRALADO_PAR");
    (new QVBoxLayout(FRALADO_PAR))->addWidget(kit::legenda(nullptr, QStringLiteral("SOMENTE NUMEROS PAR")));
    FRALADO_IMPAR = kit::quadro(nullptr, "FRALADO_IMPAR");
    (new QVBoxLayout(FRALADO_IMPAR))->addWidget(kit::legenda(nullptr, QStringLiteral("SOMENTE NUMEROS IMPAR")));
    FRANUMERO = kit::quadro(nullptr, "FRANUMERO", QStringLiteral("NUMERO"));
    TXTNRI = kit::caixa(FRANUMERO, "TXTNRI", {.maximo = 10});
    ui::filtros::maiusculas(TXTNRI);
    TXTNRF = kit::caixa(FRANUMERO, "TXTNRF", {.maximo = 10});
    ui::filtros::maiusculas(TXTNRF);
    ui::filtros::somenteDigitos(TXTNRI);
    ui::filtros::somenteDigitos(TXTNRF);
    {
        auto *f = new QFormLayout(FRANUMERO);
        f->addRow(QStringLiteral("NUMERO INICIAL"), TXTNRI);
        f->addRow(QStringLiteral("NUMERO  FINAL"), TXTNRF);
    }
    FRACEPESPECIAL = kit::quadro(nullptr, "FRACEPESPECIAL", QStringLiteral("CODIGO POSTAL ESPECIAL"));
    TXTUSUARIO = kit::caixa(FRACEPESPECIAL, "TXTUSUARIO", {.maximo = 100});
    ui::filtros::maiusculas(TXTUSUARIO);
    TXTNUMERO = kit::caixa(FRACEPESPECIAL, "TXTNUMERO", {.maximo = 6});
    ui::filtros::maiusculas(TXTNUMERO);
    CMBCOMPLEMENTO = kit::lista(FRACEPESPECIAL, "CMBCOMPLEMENTO", kLista);
    TXTCOMPLEMENTO = kit::caixa(FRACEPESPECIAL, "TXTCOMPLEMENTO", {.maximo = 9});
    ui::filtros::maiusculas(TXTCOMPLEMENTO);
    {
        auto *f = new QFormLayout(FRACEPESPECIAL);
        f->addRow(QStringLiteral("USUARIO .:"), TXTUSUARIO);
        f->addRow(QStringLiteral("NUMERO .:"), TXTNUMERO);
        auto *linha = new QHBoxLayout;
        linha->addWidget(CMBCOMPLEMENTO);
        linha->addWidget(TXTCOMPLEMENTO);
        f->addRow(QStringLiteral("COMPLEMENTO .:"), linha);
    }
    // Each detail frame has a row of its own, 10 to 13, and a hidden one takes no room, so
    // whichever frame the type calls for appears right under the country. Row 14 is empty and
    // takes the spare height, which keeps the fields together at the top.
    g->addWidget(FRALADO_PAR, r, 0, 1, 4);
    g->addWidget(FRALADO_IMPAR, r + 1, 0, 1, 4);
    g->addWidget(FRANUMERO, r + 2, 0, 1, 4);
    g->addWidget(FRACEPESPECIAL, r + 3, 0, 1, 4);
    g->setRowStretch(r + 4, 1);
    g->setColumnStretch(3, 1);

    // Ties a list to its handler. QComboBox::activated comes only from a choice by the user, even
    // of the same item again, and not from setCurrentIndex. Code that sets an index must therefore
    // look up or clear the matching code itself, as limpar and carregarListas do.
    auto liga = [this](QComboBox *c, int numero, const char *nome, void (FormularioCep::*h)()) {
        connect(c, &QComboBox::activated, this, [this, numero, nome, h] {
            tela_.guardar(numero, QString::fromLatin1(nome), [this, h] { (this->*h)(); });
        });
    };
    liga(CMBTIPOCEP, proc::CMBTIPOCEP_Click, "CMBTIPOCEP_Click", &FormularioCep::CMBTIPOCEP_Click);
    liga(CMBESTADO, proc::CMBESTADO_Click, "CMBESTADO_Click", &FormularioCep::CMBESTADO_Click);
    liga(CMBCIDADE, proc::CMBCIDADE_Click, "CMBCIDADE_Click", &FormularioCep::CMBCIDADE_Click);
    liga(CMBBAIRRO, proc::CMBBAIRRO_Click, "CMBBAIRRO_Click", &FormularioCep::CMBBAIRRO_Click);
    liga(CMBLOGRADOURO, proc::CMBLOGRADOURO_Click, "CMBLOGRADOURO_Click", &FormularioCep::CMBLOGRADOURO_Click);
    liga(CMBCOMPLEMENTO, proc::CMBCOMPLEMENTO_Click, "CMBCOMPLEMENTO_Click", &FormularioCep::CMBCOMPLEMENTO_Click);
    // Enter and leaving the box are separate checks: Enter only asks whether the code exists,
    // while MSKCEP_LostFocus may also import it.
    ui::filtros::enterExecuta(MSKCEP, [this] {
        tela_.guardar(proc::MSKCEP_KeyPress, QStringLiteral("MSKCEP_KeyPress"), [this] { MSKCEP_Enter(); });
    });
}

// Setting the lists to -1 runs no handler, so the codes behind them are emptied one by one here.
// The items of the lists stay loaded.
void FormularioCep::limpar()
{
    MSKCEP->setText(cepVazio());
    gCEP_DIGITADO = cepVazio();
    for (QComboBox *c : {CMBBAIRRO, CMBLOGRADOURO, CMBESTADO, CMBCIDADE})
        c->setCurrentIndex(-1);
    // The large-user name, the type and the homologation tick are saved with a new
    // code too, so none of them may stay from the record seen before.
    for (QLineEdit *t : {TXTCOMPLEMENTO, TXTENDERECO, TXTNRF, TXTNRI, TXTNUMERO, TXTUSUARIO})
        t->clear();
    LBLIDtCEP.clear();
    CHKHOMOLOGADO->setChecked(false);
    CHKHOMOLOGADO->setText(legendaHomologar());
    LBLCLG.clear();
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    LBLCPAIS.clear();
    LBLCUF.clear();
    // Without a key in this label mostrarCep does nothing, since empty text reads as 0.
    LBLIDcep->clear();
    LBLPAIS->clear();
    LBLUF->clear();
    LBLREGIAOCID->clear();
    // Key 0 is what GRAVAR_ZTR_CEP takes as an insert, so a form that was cleared can no longer
    // update the row shown before.
    idEmEdicao_ = 0;
    cepEmEdicao_.clear();
}

// Needed before mostrarCep, which finds the type by its text: in an empty list findText gives -1
// and the type would show as blank although its code is set.
void FormularioCep::carregarTipos()
{
    ui::PREENCHER_COMBO(CMBTIPOCEP, QStringLiteral("ZTR_CEP_IDTIPO"), QStringLiteral("TIPO_CEP"));
}

// Cities and districts are not loaded here because they depend on the level above. The defaults
// are selected by code, which runs no handler, so LBLCLG and LBLCCE are looked up on the spot.
// Call it after limpar, which would otherwise empty the street kind and its code again.
void FormularioCep::carregarListas()
{
    ui::PREENCHER_COMBO(CMBESTADO, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
    ui::PREENCHER_COMBO(CMBLOGRADOURO, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
    CMBLOGRADOURO->setCurrentIndex(CMBLOGRADOURO->findText(QStringLiteral("RUA")));
    LBLCLG = QString::number(db::OBTER_CODIGO(QStringLiteral("RUA"), QStringLiteral("ZTR_LOGRADOURO"),
                                              QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
    ui::PREENCHER_COMBO(CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"));
    CMBCOMPLEMENTO->setCurrentIndex(CMBCOMPLEMENTO->findText(QStringLiteral("S/COMPLEMENTO")));
    // The default kind is "S/COMPLEMENTO", which has no text to enter; CMBCOMPLEMENTO_Click shows
    // the box again for another kind.
    TXTCOMPLEMENTO->hide();
    LBLCCE = QString::number(db::OBTER_CODIGO(QStringLiteral("S/COMPLEMENTO"), QStringLiteral("ZTR_COMPLEMENTO"),
                                              QStringLiteral("NOME_CCE"), QStringLiteral("CCE")));
}

// The number-range frame is left as it was: only a chosen type hides it.
void FormularioCep::ocultarDetalhes()
{
    // Hiding LBLIDcep does not empty it: mostrarCep still reads the key from its text.
    for (QWidget *w : std::initializer_list<QWidget *>{FRACEPESPECIAL, FRALADO_IMPAR, FRALADO_PAR, LBLMIDCEP, LBLIDcep})
        w->hide();
}

// Opens the address chain one level at a time: with city, district and region hidden,
// CMBESTADO_Click brings the city back, CMBCIDADE_Click the district and CMBBAIRRO_Click the
// region. Entered values are not emptied here; that is the work of limpar.
void FormularioCep::prepararInclusao()
{
    setEnabled(true);
    setTitle(QStringLiteral("INCLUIR NOVO CEP"));
    FRATIPO->show();
    LBLUF->clear();
    for (QWidget *w :
         std::initializer_list<QWidget *>{CMBCIDADE, LBLMCIDADE, BTBAIRRO, CMBBAIRRO, LBLREGIAOCID, LBLMREGIAO})
        w->hide();
    // The country has no list, so its name and code are set as a pair. limpar empties both, so it
    // has to run before this method and not after it.
    LBLPAIS->setText(QStringLiteral("BRASIL"));
    LBLCPAIS = QStringLiteral("1058");
}

// Reads the row whose key stands in LBLIDcep, whatever its state, since somenteVivo is false. With
// no key, or with a row that is gone, it returns before touching anything, so the form and
// idEmEdicao_ keep what they had.
void FormularioCep::mostrarCep()
{
    const qint32 id = LBLIDcep->text().toInt();
    if (id == 0)
        return;
    const std::optional<CepLido> l = lerCep(id, false);
    if (!l)
        return;
    MSKCEP->setText(l->CEP);
    gCEP_DIGITADO = l->CEP;
    // A NULL country leaves the name already on show, whereas a NULL state abbreviation below
    // empties its label.
    if (l->PAIS)
        LBLPAIS->setText(*l->PAIS);
    LBLUF->setText(l->UF.value_or(QString()));
    CMBESTADO->setCurrentIndex(CMBESTADO->findText(l->ESTADO));
    // City and district get only the stored name as their single item, and the first item added to
    // an empty list becomes the current one. Of the chain's codes a save needs just the
    // district's, as DadosCep carries no city or state.
    CMBCIDADE->clear();
    CMBCIDADE->addItem(l->CIDADE);
    CMBBAIRRO->clear();
    CMBBAIRRO->addItem(l->BAIRRO);
    LBLCODBAIRRO = l->cBAIRRO;
    LBLREGIAOCID->setText(l->REGIAO);
    LBLCLG = l->CLG;
    CMBLOGRADOURO->setCurrentIndex(CMBLOGRADOURO->findText(l->LOGRADOURO));
    TXTENDERECO->setText(l->ENDERECO);
    // A row without a type must also drop the code of the type shown before; a leftover "5" would
    // make the next block fill the large-user fields for it.
    if (!l->IDtCEP) {
        LBLIDtCEP.clear();
        CMBTIPOCEP->setCurrentIndex(-1);
    } else {
        LBLIDtCEP = QString::number(*l->IDtCEP);
        CMBTIPOCEP->setCurrentIndex(CMBTIPOCEP->findText(l->TIPO_CEP));
    }
    // Only type 5 fills the large-user fields. For other types they keep what they held, which is
    // nothing once limpar has run.
    if (LBLIDtCEP == u"5") {
        TXTNUMERO->setText(l->NUMERO);
        CMBCOMPLEMENTO->setCurrentIndex(CMBCOMPLEMENTO->findText(l->NOME_CCE));
        LBLCCE = l->CCE;
        TXTCOMPLEMENTO->setText(l->COMPLEMENTO.value_or(QString()));
        // The box follows the kind shown, as a pick of it does; the start hid it
        // under "S/COMPLEMENTO", and the stored complement would be out of sight.
        TXTCOMPLEMENTO->setVisible(CMBCOMPLEMENTO->currentText() != u"S/COMPLEMENTO");
        TXTUSUARIO->setText(l->USUARIO);
    }
    // The range runs from NR_MAIORQ, shown as the initial number, to NR_MENORQ, shown as the final
    // one; swapping the two would turn the range around.
    TXTNRI->setText(l->NR_MAIORQ);
    TXTNRF->setText(l->NR_MENORQ);
    // An unknown state gives an empty text, and then caption and tick stay as they were.
    const QString texto = textoSituacaoCep(l->SIT_REG);
    if (!texto.isEmpty()) {
        CHKHOMOLOGADO->setText(texto);
        CHKHOMOLOGADO->setChecked(cepHomologado(l->SIT_REG));
    }
    // Set at the end, once the fields are filled. idEmEdicao gives a change its target row, and
    // MSKCEP_LostFocus compares the typed code with cepEmEdicao_ to recognise the row's own code.
    idEmEdicao_ = id;
    cepEmEdicao_ = l->CEP;
}

// Checks from the code down to the address and stops at the first gap, so one message is shown at
// a time; nullopt means the form may be saved. A level counts as filled when either its name or
// its code is there: mostrarCep sets the city's name but not LBLCMUN, and a change must still
// pass.
std::optional<ui::Inconsistencia> FormularioCep::verificar(bool inclusao)
{
    // The box of the information icon; the list of a level left out comes first in
    // the tab order, the focus staying where it is.
    auto falha = [this](const QString &texto, QWidget *controle) {
        ui::Mensagens::atual().mostrar(&tela_, texto, tituloAtencao, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        return ui::Inconsistencia::jaMostrada(controle);
    };
    auto primeiro = [&falha](const QString &texto, QWidget *lista) {
        std::optional<ui::Inconsistencia> f = falha(texto, nullptr);
        ui::primeiroNaTabulacao(lista);
        return f;
    };
    // A code left partly typed is none: stored with its placeholders, no look-up
    // would ever find it again, and a change runs no suffix rule to stop it.
    if (MSKCEP->texto() == cepVazio() || MSKCEP->texto().contains(u'_'))
        return falha(QStringLiteral("FAVOR INFORMAR O CEP!"), MSKCEP);
    if (CMBESTADO->currentText().isEmpty() && LBLCUF.isEmpty())
        return primeiro(QStringLiteral("FAVOR INFORMAR O ESTADO!"), CMBESTADO);
    if (CMBCIDADE->currentText().isEmpty() && LBLCMUN.isEmpty())
        return primeiro(QStringLiteral("FAVOR INFORMAR A CIDADE!"), CMBCIDADE);
    if (CMBBAIRRO->currentText().isEmpty() && LBLCODBAIRRO.isEmpty())
        return primeiro(QStringLiteral("FAVOR INFORMAR O BAIRRO!"), CMBBAIRRO);
    if (CMBLOGRADOURO->currentText().isEmpty() && LBLCLG.isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O LOGRADOURO!"), CMBLOGRADOURO);
    if (TXTENDERECO->text().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O ENDEREÇO!"), TXTENDERECO);
    // Only a new code is checked against the register. An empty type is passed on as 0, because
    // toInt gives 0 for empty text. The refusal has already been shown by aceitar, so the result
    // carries no control and no second message.
    if (inclusao) {
        CepParaConferir c;
        c.pse = tela_.PSE.value_or(0);
        c.idtCep = LBLIDtCEP.toInt();
        c.cMun = LBLCMUN;
        c.cBairro = LBLCODBAIRRO;
        c.clg = LBLCLG;
        c.cep = MSKCEP->texto();
        c.endereco = TXTENDERECO->text();
        if (!ui::aceitar(CONSISTIR_CEP_CADASTRO(c), &tela_))
            return ui::Inconsistencia::jaMostrada(nullptr);
    }
    return std::nullopt;
}

// Takes the codes from the LBL strings and not from the list texts, so a handler that fails to
// refresh its string would save the earlier choice. It checks nothing itself, so verificar has to
// come first. The large-user and range fields are handed over whatever the type is.
DadosCep FormularioCep::dados() const
{
    DadosCep d;
    d.cep = MSKCEP->texto();
    d.idtCep = LBLIDtCEP;
    d.clg = LBLCLG;
    d.endereco = TXTENDERECO->text();
    d.cBairro = LBLCODBAIRRO;
    d.homologado = CHKHOMOLOGADO->isChecked();
    d.usuario = TXTUSUARIO->text();
    d.numero = TXTNUMERO->text();
    // The complement's box goes out of sight under "S/COMPLEMENTO": a text typed
    // before the kind was given up is no complement of the code.
    if (CMBCOMPLEMENTO->currentText() != u"S/COMPLEMENTO")
        d.complemento = TXTCOMPLEMENTO->text();
    d.cce = LBLCCE;
    d.numeroInicial = TXTNRI->text();
    d.numeroFinal = TXTNRF->text();
    return d;
}

// mostrarCep selects the type by code, which does not run the handler; this call lays out the
// detail frame afterwards. With no type selected the handler returns at once and the frames stay
// as they are.
void FormularioCep::mostrarQuadroDoTipo()
{
    tela_.guardar(proc::CMBTIPOCEP_Click, QStringLiteral("CMBTIPOCEP_Click"), [this] { CMBTIPOCEP_Click(); });
}

// Hides the four detail frames and then shows at most one: type 2 the even side, 3 the odd side, 5
// the large user, 6 the number range. Going from type 5 to 6 swaps FRACEPESPECIAL for FRANUMERO,
// and type 4 shows none. Hidden frames keep their text.
void FormularioCep::CMBTIPOCEP_Click()
{
    if (CMBTIPOCEP->currentText().isEmpty())
        return;
    const qint32 tipo = db::OBTER_CODIGO(CMBTIPOCEP->currentText(), QStringLiteral("ZTR_CEP_IDTIPO"),
                                         QStringLiteral("TIPO_CEP"), QStringLiteral("IDtCEP"));
    LBLIDtCEP = QString::number(tipo);
    FRACEPESPECIAL->hide();
    FRANUMERO->hide();
    FRALADO_IMPAR->hide();
    FRALADO_PAR->hide();
    if (tipo == 2)
        FRALADO_PAR->show();
    else if (tipo == 3)
        FRALADO_IMPAR->show();
    else if (tipo == 5)
        FRACEPESPECIAL->show();
    else if (tipo == 6)
        FRANUMERO->show();
}

// Starts the chain over from the state: cities are reloaded for LBLCUF, and whatever belonged to
// the earlier city or district is emptied or hidden.
void FormularioCep::CMBESTADO_Click()
{
    if (CMBESTADO->currentText().isEmpty())
        return;
    if (const std::optional<UfLida> uf = ufPorNome(CMBESTADO->currentText())) {
        LBLCUF = uf->cUF;
        LBLUF->setText(uf->UF);
    } else {
        // A state gone since the list was read: no earlier state's code stays
        // behind its name, and the save asks for the state again.
        LBLCUF.clear();
        LBLUF->clear();
        CMBESTADO->setCurrentIndex(-1);
    }
    ui::PREENCHER_COMBO_FILTRO(CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"), QStringLiteral("cUF"),
                               LBLCUF);
    LBLMCIDADE->show();
    CMBCIDADE->show();
    CMBBAIRRO->setCurrentIndex(-1);
    CMBBAIRRO->clear();
    CMBBAIRRO->hide();
    BTBAIRRO->hide();
    LBLMREGIAO->hide();
    LBLREGIAOCID->hide();
    // verificar accepts a level on its code alone, so an old district code left here would let the
    // new state be saved with a district of the old one.
    LBLCODBAIRRO.clear();
    LBLCMUN.clear();
}

void FormularioCep::CMBCIDADE_Click()
{
    if (CMBCIDADE->currentText().isEmpty())
        return;
    // By name within the chosen state: cities of one name exist in several states.
    if (const std::optional<CidadeLida> c = cidadePorNome(CMBCIDADE->currentText(), LBLCUF)) {
        LBLCMUN = c->cMun;
        LBLCUF = c->cUF;
    } else {
        // As for the state: the earlier city's code and districts do not stay.
        LBLCMUN.clear();
        CMBCIDADE->setCurrentIndex(-1);
    }
    // Dropped before the districts of the new city are loaded; the code comes back only when
    // CMBBAIRRO_Click finds the chosen district.
    LBLCODBAIRRO.clear();
    ui::PREENCHER_COMBO_FILTRO(CMBBAIRRO, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"),
                               QStringLiteral("cMun"), LBLCMUN);
    LBLMREGIAO->hide();
    LBLREGIAOCID->hide();
    CMBBAIRRO->show();
    BTBAIRRO->show();
}

// The name is looked up within LBLCMUN, so the city must have been chosen first. The same lookup
// brings the region, which has no list of its own.
void FormularioCep::CMBBAIRRO_Click()
{
    if (CMBBAIRRO->currentText().isEmpty())
        return;
    if (const std::optional<BairroLido> b = bairroPorNome(CMBBAIRRO->currentText(), LBLCMUN)) {
        LBLCODBAIRRO = b->cBAIRRO;
        LBLREGIAOCID->setText(b->REGIAO);
    } else {
        // As for the state: the code would save the earlier district under this name.
        LBLCODBAIRRO.clear();
        LBLREGIAOCID->clear();
        CMBBAIRRO->setCurrentIndex(-1);
    }
    LBLMREGIAO->show();
    LBLREGIAOCID->show();
    // The chain ends at the district, so typing goes on in the address.
    TXTENDERECO->setFocus();
}

// No other list depends on the street kind, so only its code changes.
void FormularioCep::CMBLOGRADOURO_Click()
{
    if (CMBLOGRADOURO->currentText().isEmpty())
        return;
    LBLCLG = QString::number(db::OBTER_CODIGO(CMBLOGRADOURO->currentText(), QStringLiteral("ZTR_LOGRADOURO"),
                                              QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
}

void FormularioCep::CMBCOMPLEMENTO_Click()
{
    const QString texto = CMBCOMPLEMENTO->currentText();
    if (texto.isEmpty())
        return;
    // Hiding the box keeps its text. If "12" was typed and "S/COMPLEMENTO" is picked afterwards,
    // "12" is still in the hidden box, and dados leaves it out of the save.
    TXTCOMPLEMENTO->setVisible(texto != u"S/COMPLEMENTO");
    LBLCCE = QString::number(
        db::OBTER_CODIGO(texto, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"), QStringLiteral("CCE")));
}

// Wants the type first, as MSKCEP_LostFocus does. A refused code is replaced by the empty mask,
// which MSKCEP_LostFocus then passes over, so the user does not get a second message on leaving
// the box.
void FormularioCep::MSKCEP_Enter()
{
    if (LBLIDtCEP.isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"), QString(), &tela_);
        MSKCEP->setText(cepVazio());
        return;
    }
    if (!ui::aceitar(CONSISTIR_CEP_EXISTE(MSKCEP->texto(), tela_.PSE.value_or(0)), &tela_))
        MSKCEP->setText(cepVazio());
}

// Decides what a typed code means on leaving the box. A code missing from the register is looked
// for in the postal-code database, a known one is refused as a duplicate, and a known one under
// type 4 goes through the existence check. The box is emptied whenever the code cannot be used.
void FormularioCep::MSKCEP_LostFocus()
{
    const QString cep = MSKCEP->texto();
    if (cep == cepVazio())
        return;
    // A change keeps its own code and its own row.
    const bool alterando = tela_.LBLPROCESSO == modo::ALTERAR;
    // Without this return the row would find itself in the lookup below and be reported as a
    // duplicate.
    if (alterando && cep == cepEmEdicao_)
        return;
    if (LBLIDtCEP.isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"), QString(), &tela_);
        MSKCEP->setText(cepVazio());
        return;
    }
    // Rows in any state count here, not only live ones. During a change LBLIDcep is left alone,
    // because it holds the key of the row being changed.
    qint32 id = idCepPorCodigo(cep);
    if (!alterando)
        LBLIDcep->setText(id == 0 ? QString() : QString::number(id));
    // When nothing was imported the code stays in the box and entry goes on with it as a new code.
    // When a row came over, the code is no longer new: its key is read again for LBLIDcep and the
    // box is emptied.
    if (id == 0) {
        if (!ui::receber(CONSULTAR_CEP(cep), &tela_))
            return;
        id = idCepPorCodigo(cep);
        if (!alterando)
            LBLIDcep->setText(QString::number(id));
        ui::MSG(QStringLiteral("O CEP INFORMADO JA FOI TRANSFERIDO DA BASE DE DADOS DO CEP PARA A BASE ATUAL ,POR "
                               "FAVOR VERIFIQUE O CEP NA CONSULTA "),
                QString(), &tela_);
        MSKCEP->setText(cepVazio());
        return;
    }
    // A city-wide code, type 4, may be shared by several streets, so finding it is no duplicate in
    // itself. The type compared is the one chosen on the form, not the one stored with the row
    // found.
    if (LBLIDtCEP != u"4") {
        ui::Mensagens::atual().mostrar(&tela_,
                                       QStringLiteral("ESTE CEP JA POSSUI CADASTRO ,POR FAVOR VERIFICAR O CEP "
                                                      "DIGITADO >> ERRO 10 << -INFORMAÇÃO DE AJUDA-TENTATIVA DE GERAR "
                                                      "UM REGISTRO JA EXISTENTE"),
                                       ui::tituloPadrao(), ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        MSKCEP->setText(cepVazio());
        return;
    }
    if (!ui::aceitar(CONSISTIR_CEP_EXISTE(cep, tela_.PSE.value_or(0)), &tela_))
        MSKCEP->setText(cepVazio());
}

// A filter runs before the box handles the event itself. The event is then passed on and not
// swallowed, so the box still completes its own focus change. A disabled form checks nothing.
bool FormularioCep::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == MSKCEP && ui::eventos::deixadoPeloUsuario(evento) && isEnabled())
        tela_.guardar(proc::MSKCEP_LostFocus, QStringLiteral("MSKCEP_LostFocus"), [this] { MSKCEP_LostFocus(); });
    return QGroupBox::eventFilter(objeto, evento);
}

} // namespace arv::partes
