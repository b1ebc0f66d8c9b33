// The checks and writes of the card screen: the checks of a save, the save, the
// delete and the closing of a card.

#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "core/ui/avisos.h"
#include "core/ui/mensagens.h"
#include "finance/registrations/cards/cartaocredito_comum.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace arv::cadastros {

using namespace cartaocredito;

namespace {

// Serves both the rate test and the limit test of CONSISTE, so one wording covers a text that is
// no number and a negative one.
const QString kValorInvalido = QStringLiteral(
    "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");
const QString kTituloConsiste = QStringLiteral("ATENÇÂO");

} // namespace

// Gives back nothing when the screen may be saved, else the control at fault. Modes other than
// ALTERAR and INCLUIR pass without a test. The rows of the table run from first to last and the
// first failure ends the method, so the user meets one message at a time, in the order of the
// table.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CONSISTE()
{
    if (LBLPROCESSO != modo::ALTERAR && LBLPROCESSO != modo::INCLUIR)
        return std::nullopt;
    // Puts up the message itself and so hands the result back as already shown. The control is
    // enabled first because Qt gives no focus to a disabled widget.
    auto falha = [this](const QString &texto, QWidget *controle) {
        ui::Mensagens::atual().mostrar(this, texto, kTituloConsiste, ui::Mensagens::Icone::Alerta,
                                       ui::Mensagens::Botoes::Ok);
        controle->setEnabled(true);
        return ui::Inconsistencia::jaMostrada(controle);
    };
    // A row's codigo also tells what the control is: with a pointer it is cast to a combo, without
    // one to a line edit. A combo listed with nullptr, or a line edit with a code, would be cast
    // to the wrong class.
    struct Teste {
        QWidget *controle;
        const QString *codigo; // combos: the code label that also satisfies the test
        bool taxa;
        const char16_t *mensagem;
    };
    QList<Teste> testes;
    // Each variant tests the boxes it has. The rows hold pointers to the code members, so a code
    // is read when its row is tested and not when the table is filled.
    if (despesa(variante))
        testes = {{CMBADMINISTRADORA, &LBLcAdmC, false, u"FAVOR INFORMAR A ADMINISTRADORA DA CONTA CARTAO  !"},
                  {CMBBANDEIRA, &LBLtBand, false, u"FAVOR INFORMAR A BANDEIRA DO CARTAO  !"},
                  {TXTDIA, nullptr, false, u"FAVOR INFORMAR O DIA DE VENCIMENTO DO CARTAO  !"},
                  {TXTDIAB, nullptr, false, u"FAVOR INFORMAR O DIA BOM PARA COMPRAS COM O CARTAO  !"},
                  {TXTPPGTO, nullptr, false, u"FAVOR INFORMAR O PRAZO DE PAGAMENTO DO CARTAO  !"},
                  {TXTTXJR_ROT, nullptr, true, u"FAVOR INFORMAR A TAXA DE JUROS DO ROTATIVO DO CARTAO  !"},
                  {TXTLIMITE_CREDITO, nullptr, false, u"FAVOR INFORMAR O LIMITE_CREDITO DO CARTAO  !"}};
    else
        testes = {{CMBRECEBIVEIS, &LBLIDtRC, false, u"FAVOR INFORMAR O TIPO DE RECEBIVEIS  !"},
                  {CMBADMINISTRADORA, &LBLcAdmC, false, u"FAVOR INFORMAR A ADMINISTRADORA DA CONTA CARTAO  !"},
                  {CMBBANDEIRA, &LBLtBand, false, u"FAVOR INFORMAR A BANDEIRA DO CARTAO  !"},
                  {TXTTX_FIN, nullptr, true, u"FAVOR INFORMAR A TAXA DE FINANCIAMENTO DO CARTAO  !"},
                  {TXTTX_CREDITO, nullptr, true, u"FAVOR INFORMAR A TAXA DE CREDITO DO CARTAO  !"},
                  {TXTTX_DEBITO, nullptr, true, u"FAVOR INFORMAR A TAXA DE DEBITO DO CARTAO  !"},
                  {TXTNR_MAQUINA, nullptr, false, u"FAVOR INFORMAR O NUMERO DA MAQUINA DO CARTAO  !"},
                  {TXTNR_MAXPARC, nullptr, false, u"FAVOR INFORMAR O NUMERO MAXIMO DE PARCELAS DO CARTAO  !"},
                  {TXTPRAZO_CREDITO, nullptr, false, u"FAVOR INFORMAR O PRAZO DO RECEBIVEL A CREDITO DO CARTAO  !"},
                  {TXTPRAZO_DEBITO, nullptr, false, u"FAVOR INFORMAR O PRAZPO DO RECEBIVEIS A DEBITO DO CARTAO  !"}};
    for (const Teste &t : testes) {
        const QString valor = t.codigo ? static_cast<QComboBox *>(t.controle)->currentText()
                                       : static_cast<QLineEdit *>(t.controle)->text();
        // A combo fails when both its text and its code are empty: with no text shown but "7" in
        // LBLcAdmC, the administrator counts as given. A line edit has no code and fails on empty
        // text alone.
        if (valor.isEmpty() && (!t.codigo || t.codigo->isEmpty()))
            return falha(QString::fromUtf16(t.mensagem), t.controle);
        // A rate must read as a number to be stored as one. The keys let no sign in,
        // so a pasted negative rate is no valid number either.
        if (t.taxa) {
            // Zero is let through, since the comparison refuses what lies below it and not zero
            // itself.
            const std::optional<texto::Taxa> taxa = texto::Taxa::doBrasil(valor);
            if (!taxa || *taxa < texto::Taxa())
                return falha(kValorInvalido, t.controle);
        }
    }
    // The limit box is null in a variant without a limit. The rounding here has to stay the one
    // BTSALVAR_Click uses, so that the value tested is the value saved: 1500,125 is tested and
    // saved as 1500,13.
    if (TXTLIMITE_CREDITO) {
        // A third decimal (one more digit after a stored limit's cents) is rounded to
        // the cent, as the column keeps it.
        const std::optional<texto::Dinheiro> limite =
            texto::Dinheiro::doBrasil(TXTLIMITE_CREDITO->text(), texto::Arredondamento::MetadeParaCima);
        if (!limite || *limite < texto::Dinheiro())
            return falha(kValorInvalido, TXTLIMITE_CREDITO);
    }
    return std::nullopt;
}

// Sets the status code that the save and the closing read from LBLSPS_NEW, so both call it before
// they read that member. In the including step it takes the code of a new card, in the closing
// step that of a closed one; in another step LBLSPS_NEW keeps what it holds.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(d().status.numero, QString::fromLatin1(d().status.nome), [this] {
        if (PSE == passoIncluir())
            LBLSPS_NEW = QString::fromLatin1(d().spsNovo);
        else if (PSE == passoFechar())
            LBLSPS_NEW = QString::fromLatin1(d().spsFechado);
    });
}

// Checks, sets the status, gathers the screen into one record, writes it and starts the screen
// again. Nothing is gathered before consistir() agrees, so the rates and the limit read below have
// already been read once as valid numbers.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    // Boxes the variant does not have are null. They give an empty optional here and an empty text
    // below, so one record type serves both variants.
    auto taxa = [](QLineEdit *w) { return w ? texto::Taxa::doBrasil(w->text()) : std::nullopt; };
    auto textoDe = [](QLineEdit *w) { return w ? w->text() : QString(); };
    RegistroCartao r;
    r.variante = variante;
    // Rests on MOSTRAR_OBJETOS having turned SEL into INCLUIR in the including step.
    r.inclusao = LBLPROCESSO == modo::INCLUIR;
    // toInt() gives 0 for a text that is no number; whether the card is new is told by inclusao.
    r.chave = chaveRegistro().toInt();
    r.numero = caixaNumero()->text();
    r.cCTA = LBLcCTA->text();
    r.cADMC = LBLcAdmC;
    r.tBand = LBLtBand;
    r.IDtRC = LBLIDtRC;
    r.TXJR_ROT = taxa(TXTTXJR_ROT);
    if (TXTLIMITE_CREDITO)
        r.LIMITE_CREDITO = texto::Dinheiro::doBrasil(TXTLIMITE_CREDITO->text(), texto::Arredondamento::MetadeParaCima);
    r.PPGTO = textoDe(TXTPPGTO);
    r.DIA = textoDe(TXTDIA);
    r.DIAB = textoDe(TXTDIAB);
    r.TX_FIN = taxa(TXTTX_FIN);
    r.TX_credito = taxa(TXTTX_CREDITO);
    r.TX_debito = taxa(TXTTX_DEBITO);
    r.nr_maquina = textoDe(TXTNR_MAQUINA);
    r.nr_maxparc = textoDe(TXTNR_MAXPARC);
    r.prazo_credito = textoDe(TXTPRAZO_CREDITO);
    r.prazo_debito = textoDe(TXTPRAZO_DEBITO);
    // Holds the right code because ATUALIZAR_STATUS_ARVENTIS ran above.
    r.SPS = LBLSPS_NEW;
    r.CUS = sessao().CUS;
    // Declared outside the lambda and filled by reference, as the outcome is needed after guardar
    // returns.
    db::Verificacao v;
    guardar(d().gravar.numero, QString::fromLatin1(d().gravar.nome), [&] { v = GRAVAR_CARTAO(r); });
    if (!ui::aceitar(v, this)) {
        if (v.aviso && v.aviso->texto == kAdministradoraDaConta) {
            // The administrator was deleted meanwhile: another one must be chosen.
            LBLcAdmC.clear();
            // Combo and code are emptied together because CONSISTE accepts either one: a code left
            // behind would let the next save pass with no new choice.
            CMBADMINISTRADORA->setCurrentIndex(-1);
            CMBADMINISTRADORA->setEnabled(true);
            CMBADMINISTRADORA->setFocus();
            // Leaves before the restart, so the rest of what was typed stays on the screen.
            return;
        }
    }
    reiniciarEm(modo::INICIAR);
}

// Writes nothing: the change reaches the database in BTSALVAR_Click.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

bool FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::perguntar(const QString &texto)
{
    // Any answer but Sim counts as a no.
    return ui::Mensagens::atual().mostrar(this, texto, QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                          ui::Mensagens::Botoes::SimNao)
        == ui::Mensagens::Resposta::Sim;
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::btexcluir_Click()
{
    LBLPROCESSO = modo::EXCLUIR.toString();
    if (!perguntar(QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?")))
        return;
    // The variant goes along with the key, as it does in the closing below.
    excluirCartao(variante, chaveRegistro().toInt());
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::BTFECHAR_Click()
{
    LBLPROCESSO = modo::FECHAR.toString();
    if (!perguntar(QStringLiteral("DESEJA REALMENTE ENCERRAR ESSA CONTA CARTÃO ?")))
        return;
    // Has to come before encerrarCartao, which takes its status from LBLSPS_NEW. The code of a
    // closed card is set there when PSE is the closing step, the same step in which MOSTRAR_BOTOES
    // shows this button.
    ATUALIZAR_STATUS_ARVENTIS();
    encerrarCartao(variante, chaveRegistro().toInt(), LBLSPS_NEW.toInt());
    reiniciarEm(modo::INICIAR);
}

} // namespace arv::cadastros
