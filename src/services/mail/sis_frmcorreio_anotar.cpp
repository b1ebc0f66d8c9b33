/*
 * Builds the two pages on which a message is addressed and a new contact is described, then turns
 * what they hold into a stored mail. The click handlers keep the chosen codes in labels beside the
 * visible text, and the checks and the send read those labels back instead of searching the lists
 * again. Choosing an addressee reveals the sender-kind list, and the kind brings forward the tabs
 * it needs. A postal code, typed or picked in its own screen, fills the address through the same
 * method. The pages must be built before any handler runs, because the handlers use the widgets
 * without testing the pointers.
 */
#include "services/mail/sis_frmcorreio.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "parties/cep_dados.h"
#include "parties/painel_parte.h"
#include "parties/sis_frmcep.h"
#include "services/mail/correio_dados.h"
#include "services/mail/painel_remetente_correio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

// The new message of the mail screen: addressee, priority, sender kind, the new
// contact's fields, the checks and the send.

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

constexpr QStringView kFoneVazio = u"____.____";

// The code of the item chosen, when the text shown is that item's.
std::optional<qint32> codigoEscolhido(const QComboBox *lista)
{
    // An editable list keeps its index while the user types over the text, so the index alone
    // proves nothing. With "ANA" chosen at index 2 and the box then edited to "ANAB", the index
    // can still be 2, but the texts differ and no code is returned.
    const int i = lista->currentIndex();
    if (i < 0 || lista->itemText(i) != lista->currentText())
        return std::nullopt;
    return lista->itemData(i).toInt();
}

} // namespace

// The addressee has two frames with the same title, one to choose the user and one to show the
// choice. CmbDestinatario_Click and LBLDESTINATARIO_Click swap them, so the user sees a single
// frame changing its content.
QWidget *SIS_FRMCORREIO::montarNovaMensagem()
{
    FRAANOTAR = kit::quadro(nullptr, "FRAANOTAR", QStringLiteral("NOVA MENSAGEM"));
    QWidget *f = FRAANOTAR;
    CMBSTATUS_MSG = kit::lista(f, "CMBSTATUS_MSG", {.largura = 18});
    LBLsMSG = kit::rotulo(f, "LBLsMSG");
    // Holds the priority's code for the send and is not meant to be read by the user.
    LBLsMSG->hide();
    FRAUSUARIO = kit::quadro(f, "FRAUSUARIO", QStringLiteral("USUARIO-DESTINATARIO"));
    CMBDESTINATARIO = kit::lista(FRAUSUARIO, "CMBDESTINATARIO", {.largura = 30, .digitavel = true});
    // Without this, Enter on an unknown name would add it to the list as an item with no data, and
    // codigoEscolhido would then return 0 as if it were a user's code.
    CMBDESTINATARIO->setInsertPolicy(QComboBox::NoInsert);
    // An editable list is needed here: lineEdit() is null on one that is not.
    CMBDESTINATARIO->lineEdit()->setMaxLength(100);
    ui::filtros::maiusculas(CMBDESTINATARIO);
    (new QHBoxLayout(FRAUSUARIO))->addWidget(CMBDESTINATARIO, 1);
    FRAUSUARIO_SEL = kit::quadro(f, "FRAUSUARIO_SEL", QStringLiteral("USUARIO-DESTINATARIO"));
    LBLDESTINATARIO = kit::valor(FRAUSUARIO_SEL, "LBLDESTINATARIO", {kit::Moldura::Painel, 300, {}, false, false, true});
    LBLDESTINATARIO->setToolTip(partes::PainelParte::dicaLimpar());
    (new QHBoxLayout(FRAUSUARIO_SEL))->addWidget(LBLDESTINATARIO, 1);
    FRAANOTAR_MSG = kit::quadro(f, "FRAANOTAR_MSG", QStringLiteral("MENSAGEM"));
    CMBTIPO_REMETENTE = kit::lista(FRAANOTAR_MSG, "CMBTIPO_REMETENTE", {.largura = 22});
    auto *la = new QVBoxLayout(FRAANOTAR_MSG);
    la->addWidget(kit::legenda(FRAANOTAR_MSG, QStringLiteral("INFORME O REMENTE DA MENSAGEM")));
    la->addWidget(CMBTIPO_REMETENTE, 0, Qt::AlignLeft);
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f,
                              QStringLiteral("INFORME O NOME DO DESTINATARIO (USUARIO DO SISTEMA ) A QUAL VOCE DESEJA "
                                             "ENVIAR A MENSAGEM E DEFINA O STATUS DA MENSAGEM"),
                              nullptr, {.largura = 300, .quebra = true}),
                 0, 0, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("STATUS DA MENSAGEM")), 1, 0);
    g->addWidget(CMBSTATUS_MSG, 1, 1, Qt::AlignLeft);
    g->addWidget(FRAUSUARIO, 2, 0, 1, 2);
    g->addWidget(FRAUSUARIO_SEL, 3, 0, 1, 2);
    g->addWidget(FRAANOTAR_MSG, 4, 0, 1, 2);
    g->addWidget(LBLsMSG, 5, 0);
    // The empty row 6 takes the spare height and keeps the fields together at the top.
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    return pagina({FRAANOTAR});
}

// The street, district, city, state and DDD can be filled by a postal-code lookup; the number and
// the complement come from the user alone. LBLIDcep keeps the row of the code looked up, hidden,
// for the send.
QWidget *SIS_FRMCORREIO::montarContato()
{
    FRACONTATO = kit::quadro(nullptr, "FRACONTATO", QStringLiteral("NOVO CONTATO"));
    QWidget *f = FRACONTATO;
    TXTCONTATO = kit::caixa(f, "TXTCONTATO", {.maximo = 100});
    MSKTEL = kit::caixaMascara(f, "MSKTEL", kFoneVazio);
    MSKFAX = kit::caixaMascara(f, "MSKFAX", kFoneVazio);
    MSKCEL = kit::caixaMascara(f, "MSKCEL", kFoneVazio);
    TXTDDD = kit::caixa(f, "TXTDDD", {.maximo = 3, .largura = 40});
    TXTEMail = kit::caixa(f, "TXTEMail", {.maximo = 100});
    MSKCEP = kit::caixaMascara(f, "MSKCEP", ui::mascara::CEP);
    TXTENDERECO = kit::caixa(f, "TXTENDERECO", {.maximo = 100});
    TXTNUMERO = kit::caixa(f, "TXTNUMERO", {.maximo = 20});
    TXTCOMPLEMENTO = kit::caixa(f, "TXTCOMPLEMENTO", {.maximo = 100});
    TXTBAIRRO = kit::caixa(f, "TXTBAIRRO", {.maximo = 100});
    CMBCIDADE = kit::lista(f, "CMBCIDADE", {.largura = 24, .digitavel = true});
    CMBCIDADE->setInsertPolicy(QComboBox::NoInsert);
    CMBCIDADE->lineEdit()->setMaxLength(60);
    LBLUF = kit::valor(f, "LBLUF", {kit::Moldura::Painel, 40, {}, true});
    LBLIDcep = kit::rotulo(f, "LBLIDcep");
    LBLIDcep->hide();
    // The casts give the braced list one element type; the loop does not compile with mixed widget
    // classes.
    for (QWidget *w : {static_cast<QWidget *>(TXTCONTATO), static_cast<QWidget *>(TXTEMail),
                       static_cast<QWidget *>(TXTENDERECO),
                       static_cast<QWidget *>(TXTNUMERO), static_cast<QWidget *>(TXTCOMPLEMENTO),
                       static_cast<QWidget *>(TXTBAIRRO), static_cast<QWidget *>(CMBCIDADE)})
        ui::filtros::maiusculas(w);
    ui::filtros::somenteDigitos(TXTDDD);
    // Four zeros in the current font plus 16 pixels: room for the three digits allowed and the
    // box's margins, whatever the font size.
    TXTDDD->setMaximumWidth(TXTDDD->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("CONTATO ")), 0, 0);
    g->addWidget(TXTCONTATO, 0, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("DDD")), 1, 0);
    g->addWidget(TXTDDD, 1, 1, Qt::AlignLeft);
    g->addWidget(kit::legenda(f, QStringLiteral("FONE")), 1, 2);
    g->addWidget(MSKTEL, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("FAX")), 2, 2);
    g->addWidget(MSKFAX, 2, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("CELULAR")), 2, 4);
    g->addWidget(MSKCEL, 2, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("EMAIL")), 3, 0);
    g->addWidget(TXTEMail, 3, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("CEP")), 4, 0);
    g->addWidget(MSKCEP, 4, 1, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("ENDEREÇO ")), 5, 0);
    g->addWidget(TXTENDERECO, 5, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("NUMERO")), 6, 0);
    g->addWidget(TXTNUMERO, 6, 1, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("COMPLEMENTO:")), 6, 3);
    g->addWidget(TXTCOMPLEMENTO, 6, 4, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("BAIRRO")), 7, 0);
    g->addWidget(TXTBAIRRO, 7, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("CIDADE")), 8, 0);
    g->addWidget(CMBCIDADE, 8, 1, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("UF")), 8, 4);
    g->addWidget(LBLUF, 8, 5);
    g->addWidget(LBLIDcep, 9, 0);
    g->setRowStretch(10, 1);
    g->setColumnStretch(5, 1);
    return pagina({FRACONTATO});
}

// --- a new message ---------------------------------------------------------------------

void SIS_FRMCORREIO::CMBMSGPRONTA_Click()
{
    // An emptied list leaves the subject as it is; a ready-made subject replaces the whole text,
    // which can still be edited afterwards.
    if (!CMBMSGPRONTA->currentText().isEmpty())
        TXTASSUNTOPRI->setText(CMBMSGPRONTA->currentText());
}

void SIS_FRMCORREIO::CmbDestinatario_Click()
{
    if (CMBDESTINATARIO->currentText().isEmpty())
        return;
    // The code of the user chosen from the list; a typed name that is no user's chooses none.
    const std::optional<qint32> cus = codigoEscolhido(CMBDESTINATARIO);
    // Clearing the code keeps an addressee chosen earlier from receiving a message whose box now
    // shows another name.
    if (!cus) {
        LBLcUS_Dest->clear();
        return;
    }
    // This label, not the list's text, is what CONSISTE checks and BTENVIAR_Click sends, so it
    // must change together with the name shown.
    LBLcUS_Dest->setText(QString::number(*cus));
    LBLDESTINATARIO->setText(CMBDESTINATARIO->currentText());
    FRAUSUARIO_SEL->show();
    FRAANOTAR_MSG->show();
    FRAUSUARIO->hide();
}

// Undoes CmbDestinatario_Click: the name, the list's choice and the code go together, and the
// choosing frame returns. The sender kind is hidden until another addressee is chosen, but its
// list is not reset here.
void SIS_FRMCORREIO::LBLDESTINATARIO_Click()
{
    LBLDESTINATARIO->clear();
    CMBDESTINATARIO->setCurrentIndex(-1);
    CMBDESTINATARIO->clearEditText();
    LBLcUS_Dest->clear();
    FRAUSUARIO_SEL->hide();
    FRAUSUARIO->show();
    FRAANOTAR_MSG->hide();
}

void SIS_FRMCORREIO::CMBSTATUS_MSG_Click()
{
    if (CMBSTATUS_MSG->currentText().isEmpty())
        return;
    LBLsMSG->setText(QString::number(codigoEscolhido(CMBSTATUS_MSG).value_or(0)));
}

std::optional<qint32> SIS_FRMCORREIO::tipoRemetente() const
{
    return codigoEscolhido(CMBTIPO_REMETENTE);
}

void SIS_FRMCORREIO::CMBTIPO_REMETENTE_Click()
{
    if (CMBTIPO_REMETENTE->currentText().isEmpty())
        return;
    // The kind is recorded even when it is none of the three handled below; in that case no tab is
    // brought forward.
    const qint32 tipo = tipoRemetente().value_or(0);
    LBLIDtREMT->setText(QString::number(tipo));
    if (tipo != remetente::USUARIO && tipo != remetente::RAZAO_SOCIAL && tipo != remetente::NOVO_CONTATO)
        return;
    // Every kind writes a subject and a text; a party or a new contact has a tab of
    // its own. A tab an earlier kind brought stays.
    mostrarAba(ABA_MENSAGEM, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
    if (tipo == remetente::USUARIO) {
        TABGERAL->setCurrentIndex(ABA_MENSAGEM);
    } else if (tipo == remetente::RAZAO_SOCIAL) {
        mostrarAba(ABA_RAZAO, {FRARAZAOSOCIAL});
        FRARAZAOSOCIAL->abrir();
        TABGERAL->setCurrentIndex(ABA_RAZAO);
    } else {
        // The list is emptied first so that choosing this kind again does not double the cities.
        // Adding items to an empty list selects the first one, hence the index of -1 afterwards:
        // otherwise a city nobody chose would stand in the address.
        CMBCIDADE->clear();
        CMBCIDADE->addItems(cidadesDoCorreio());
        CMBCIDADE->setCurrentIndex(-1);
        mostrarAba(ABA_CONTATO, {FRACONTATO});
        TABGERAL->setCurrentIndex(ABA_CONTATO);
    }
}

void SIS_FRMCORREIO::MSKCEP_KeyPress()
{
    // Only the untouched box opens the postal-code screen, which hands the chosen
    // code back. A typed code opens nothing: a known one brings its address; an
    // unknown one stays as typed, and the address of a code shown before goes, so
    // that the message never keeps a postal-code row the box no longer shows.
    if (MSKCEP->vazia()) {
        // The screen deletes itself when closed, so the pointer must not be kept beyond this call.
        auto *cep = new partes::SIS_FRMCEP(sessao(), LBLFORMULARIO, this, this);
        cep->setAttribute(Qt::WA_DeleteOnClose);
        ui::Navegador::atual().abrirModal(cep);
    } else if (const qint32 id = partes::idCepPorCodigo(MSKCEP->texto()); id != 0) {
        MOSTRAR_CEP(id);
    } else {
        LBLIDcep->clear();
        for (QLineEdit *t : {TXTENDERECO, TXTBAIRRO, TXTDDD})
            t->clear();
        CMBCIDADE->setCurrentIndex(-1);
        CMBCIDADE->clearEditText();
        LBLUF->clear();
    }
    // The number is not part of what a postal code brings, so typing goes on there on all three
    // paths.
    TXTNUMERO->setEnabled(true);
    TXTNUMERO->setFocus();
}

void SIS_FRMCORREIO::MOSTRAR_CEP(qint32 idCep)
{
    const std::optional<EnderecoCep> e = lerEnderecoCep(idCep);
    // A row that cannot be found leaves the address and LBLIDcep untouched.
    if (!e)
        return;
    LBLIDcep->setText(QString::number(idCep));
    TXTENDERECO->setText(e->ENDERECO);
    TXTBAIRRO->setText(e->BAIRRO);
    // Set as text, not as an item, so a city missing from the list is shown as well.
    CMBCIDADE->setEditText(e->CIDADE);
    LBLUF->setText(e->UF);
    // The box takes the row's own code, so that it agrees with LBLIDcep; the send compares the
    // two.
    MSKCEP->setText(e->CEP);
    TXTDDD->setText(e->DDD);
}

// Returns the first thing missing, in the order addressee, sender, subject, text. With no kind
// chosen, the empty optional equals neither constant and both sender checks are skipped.
std::optional<ui::Inconsistencia> SIS_FRMCORREIO::CONSISTE()
{
    if (std::optional<ui::Inconsistencia> falta = consistirDestinatario(LBLcUS_Dest))
        return falta;
    const std::optional<qint32> tipo = tipoRemetente();
    if (tipo == remetente::RAZAO_SOCIAL) {
        if (FRARAZAOSOCIAL->CMBTIPORAZAO->currentText().isEmpty())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"), FRARAZAOSOCIAL->CMBTIPORAZAO, QString()};
        if (FRARAZAOSOCIAL->LBLCRS.isEmpty())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), nullptr, QString()};
    } else if (tipo == remetente::NOVO_CONTATO) {
        if (TXTCONTATO->text().isEmpty())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), TXTCONTATO, QString()};
        if (MSKTEL->vazia())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O TELEFONE PARA CONTATO"), MSKTEL, QString()};
    }
    // The warning is shown here, so the result says it was already shown and carries only the
    // field concerned.
    if (TXTASSUNTOPRI->text().isEmpty()) {
        avisarFalta(this, QStringLiteral("FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"));
        return ui::Inconsistencia::jaMostrada(TXTASSUNTOPRI);
    }
    return consistirTexto();
}

void SIS_FRMCORREIO::BTENVIAR_Click()
{
    if (!consistirInclusao())
        return;
    NovaMensagem m;
    m.cUS_Dest = LBLcUS_Dest->text().toInt();
    m.IDtREMT = tipoRemetente();
    // The writer is the signed-in user in every case; the sender's name below depends on the kind
    // and may be a party or a contact.
    m.NOME_REDATOR = sessao().usuario;
    if (m.IDtREMT == remetente::USUARIO)
        m.NOME_EMITENTE = sessao().usuario;
    else if (m.IDtREMT == remetente::RAZAO_SOCIAL)
        m.NOME_EMITENTE = FRARAZAOSOCIAL->nomeDaParte();
    else if (m.IDtREMT == remetente::NOVO_CONTATO)
        m.NOME_EMITENTE = TXTCONTATO->text();
    // The address stands with the message whatever the sender's kind: the
    // contact tab stays in sight after another kind is chosen, and what it shows
    // is what is stored.
    bool cepOk = false;
    // An empty label does not convert: cepOk stays false and the message goes without a
    // postal-code row.
    qint32 idCep = LBLIDcep->text().toInt(&cepOk);
    // A code typed over the one looked up, without Enter: the row of the code
    // the box shows (none when it is not registered), not the earlier code's.
    if (cepOk && idCep > 0) {
        // Say the label holds row 12 and the box was then changed. If the new code is registered
        // as row 57, 57 is sent; if it is unregistered or the box is empty, idCep becomes 0 and
        // IDcep is left unset.
        const std::optional<EnderecoCep> e = lerEnderecoCep(idCep);
        if (!e || e->CEP != MSKCEP->texto())
            idCep = MSKCEP->vazia() ? 0 : partes::idCepPorCodigo(MSKCEP->texto());
    }
    if (cepOk && idCep > 0)
        m.IDcep = idCep;
    m.NUMERO = TXTNUMERO->text();
    m.COMPLEMENTO = TXTCOMPLEMENTO->text();
    m.ASSUNTO = TXTASSUNTOPRI->text();
    m.TEXTO = TXTASSUNTO->toPlainText();
    // An empty label fails to convert, which tells "no priority chosen" apart from a code of 0;
    // sMSG is then not assigned.
    bool ok = false;
    const qint32 sMsg = LBLsMSG->text().toInt(&ok);
    if (ok)
        m.sMSG = sMsg;
    m.CUS = sessao().CUS;
    m.DT_EM = sessao().data;
    // The number is assigned once GRAVAR_SIS_CORREIO returns, so a write that throws leaves
    // ultimaMensagem_ at its earlier value.
    guardar(QStringLiteral("S-0111-00027"), QStringLiteral("GRAVAR_SIS_CORREIO "),
            [&] { ultimaMensagem_ = GRAVAR_SIS_CORREIO(m); });
    reiniciarEm(modo::INICIAR);
}

} // namespace arv::servicos
