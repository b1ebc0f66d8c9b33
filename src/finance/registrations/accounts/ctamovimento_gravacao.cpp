// The checks and writes of the movement-account screen: the checks of a save and of
// the boxes as the cursor leaves them, the save, the delete and the closing of an account.

#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/ctamovimento_comum.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::cadastros {

using namespace ctamovimento;

namespace {

std::optional<QDate> dataDaCaixa(const ui::CaixaMascara *m)
{
    // An empty box stands for no date at all, so an optional date such as a facility's start
    // reaches the save as unset.
    if (m->vazia())
        return std::nullopt;
    return texto::lerDataBrasil(m->texto());
}

const QString kValorInvalido = QStringLiteral(
    "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");

} // namespace

// Gives nothing when the save may go on. In modes other than INCLUIR and ALTERAR there is nothing
// to check. The missing account number and check digit are told at once and the checks continue; a
// later failure ends the run and is returned instead, with its text and the box it belongs to.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CONSISTE()
{
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return std::nullopt;
    const QString titulo = QStringLiteral("ATENÇÂO");
    auto avisar = [&](const QString &texto, QWidget *controle) {
        ui::Mensagens::atual().mostrar(this, texto, titulo, ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
        controle->setFocus();
    };
    // The first two are told and the checks go on; the cursor stays in the last box told.
    QWidget *falhou = nullptr;
    if (TXTCONTA->text().isEmpty()) {
        avisar(QStringLiteral("FAVOR INFORMAR O NUMERO DA CONTA  !"), TXTCONTA);
        falhou = TXTCONTA;
    }
    if (tipoBanco() && TXTDV_CTA->text().isEmpty()) {
        avisar(QStringLiteral("FAVOR INFORMAR O NUMERO DIGITO VERIFICADOR DA CONTA  !"), TXTDV_CTA);
        falhou = TXTDV_CTA;
    }
    // Unlike avisar, this shows nothing and moves no cursor: it only packs the message and its box
    // into the result for the caller.
    auto parar = [&](const QString &texto, QWidget *controle) {
        return ui::Inconsistencia{texto, controle, titulo, ui::Mensagens::Icone::Alerta};
    };
    if (MSKABERTURABANCARIA->vazia())
        return parar(QStringLiteral("FAVOR INFORMAR A DATA DE ABERTURA DA CONTA !"), MSKABERTURABANCARIA);
    // A name no live currency carries any more (deleted since the list) is none.
    if (CMBMOEDA->currentText().isEmpty() || !moedaPorNome(CMBMOEDA->currentText())) {
        // Qt gives no focus to a disabled widget, so the list is enabled before it is handed back
        // as the box to correct.
        CMBMOEDA->setEnabled(true);
        return parar(QStringLiteral("FAVOR INFORMAR A  MOEDA  !"), CMBMOEDA);
    }
    if (tipoBanco() && CMBBANCO_AGENCIA->currentText().isEmpty())
        return parar(QStringLiteral("FAVOR INFORMAR A  INSTITUIÇÃO FINANCEIRA !"), CMBBANCO_AGENCIA);
    if (LBLIDtCTA == u"2" && TXTDIAPOUPANCA->text().isEmpty())
        return parar(QStringLiteral("FAVOR INFORMAR O DIA DE APLICAÇÃO DA POUPANÇA  !"), TXTDIAPOUPANCA);
    // The empty case has its own message above, so here the whole text must be a number: "31"
    // passes, while "0", "32" and "5A" are refused.
    if (LBLIDtCTA == u"2") {
        bool ok = false;
        const int dia = TXTDIAPOUPANCA->text().toInt(&ok);
        if (!ok || dia < 1 || dia > 31)
            return parar(QStringLiteral("O DIA INFORMADO NÃO E VÁLIDO"), TXTDIAPOUPANCA);
    }
    // Amounts and rates that can be read as numbers: at most one comma. The keys
    // let no sign in, so a pasted negative limit or rate is no valid number either.
    auto dinheiroRuim = [](QLineEdit *w) {
        // An amount left blank is allowed and counts as not informed; only text that is present
        // gets judged.
        if (w->text().isEmpty())
            return false;
        // A third decimal is rounded to the cent, as the limit's column keeps it.
        const std::optional<texto::Dinheiro> v =
            texto::Dinheiro::doBrasil(w->text(), texto::Arredondamento::MetadeParaCima);
        return !v || *v < texto::Dinheiro();
    };
    auto taxaRuim = [](QLineEdit *w) {
        if (w->text().isEmpty())
            return false;
        const std::optional<texto::Taxa> t = texto::Taxa::doBrasil(w->text());
        return !t || t->dezMilesimos() < 0;
    };
    // The limit and the overdraft rate are checked for each account type. The facility boxes join
    // them only for type "1" and only where the yes button is checked, so text left in a facility
    // switched off cannot block a save.
    QList<QLineEdit *> dinheiros{TXTLIMITE};
    QList<QLineEdit *> taxas{TXTJUROS};
    if (LBLIDtCTA == u"1") {
        if (OPTCADCHSIM->isChecked()) {
            dinheiros << TXTLIMITECHEQUE;
            taxas << TXTJRDCHE << TXTSERVCH;
        }
        if (OPTDUPLISIM->isChecked()) {
            dinheiros << TXTLIMITEDUPLICATA;
            taxas << TXTJRDUPLI << TXTSERVDUPLI;
        }
    }
    for (QLineEdit *w : dinheiros)
        if (dinheiroRuim(w))
            return parar(kValorInvalido, w);
    for (QLineEdit *w : taxas)
        if (taxaRuim(w))
            return parar(kValorInvalido, w);
    // Reached when only the first two checks failed. The result still refuses the save, but is
    // marked as already shown so that the user is not told twice.
    if (falhou)
        return ui::Inconsistencia::jaMostrada(falhou);
    return std::nullopt;
}

// Sets the status code that the save and the closing pass on, so it must run before either reads
// LBLSPS_NEW. Steps other than PASSO_INCLUIR and PASSO_ENCERRAR leave the field as it was.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(proc::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        if (PSE == PASSO_INCLUIR)
            LBLSPS_NEW = QStringLiteral("785");
        else if (PSE == PASSO_ENCERRAR)
            LBLSPS_NEW = QStringLiteral("786");
    });
}

// Runs the checks, gathers the screen into one ContaMovimento and hands it to
// GRAVAR_CONTA_MOVIMENTO. A failed detail or a refusal returns early, leaving mode and boxes
// untouched so that the user can correct and save again; otherwise the screen goes back to
// INICIAR.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    ContaMovimento c;
    c.inclusao = LBLPROCESSO == modo::INCLUIR;
    // toInt gives 0 for an empty text, so an account without a number yet goes out as 0, and
    // inclusao is what tells a new account from a changed one.
    c.cCTA = LBLcCTA.toInt();
    c.IDtCTA = LBLIDtCTA;
    c.IDeCTA = LBLIDeCTA;
    c.IDtRS = LBLIDtRS;
    c.cRS = LBLCRS;
    c.cMO = LBLcMO;
    c.cBCO = LBLcBCO;
    c.NOME_CONTA = TXTCONTA->text();
    c.DV_CTA = TXTDV_CTA->text();
    c.DT_ABERTURA = dataDaCaixa(MSKABERTURABANCARIA);
    c.SPS_NEW = LBLSPS_NEW;
    c.CUS = sessao().CUS;
    c.fisica = OPTFISICA->isChecked();
    // The rounding has to match the one in CONSISTE, so that the value checked is the value
    // stored: 10,005 is taken as 10,01 in both places.
    c.limite = texto::Dinheiro::doBrasil(TXTLIMITE->text(), texto::Arredondamento::MetadeParaCima);
    c.juros = texto::Taxa::doBrasil(TXTJUROS->text());
    // Left unset when the box is empty, since toInt would turn the blank into day 0.
    if (!TXTDIAPOUPANCA->text().isEmpty())
        c.diaPoupanca = TXTDIAPOUPANCA->text().toInt();
    // Reads one facility, cheque or duplicata, from its own set of boxes. Dates, rates and limit
    // are read whether or not the yes button is checked; contratada carries that answer
    // separately.
    auto facilidade = [](QRadioButton *sim, ui::CaixaMascara *ini, ui::CaixaMascara *fim, QLineEdit *juros,
                         QLineEdit *serv, QLineEdit *limite) {
        FacilidadeDesconto f;
        f.contratada = sim->isChecked();
        f.inicio = dataDaCaixa(ini);
        f.fim = dataDaCaixa(fim);
        f.juros = texto::Taxa::doBrasil(juros->text());
        f.servico = texto::Taxa::doBrasil(serv->text());
        f.limite = texto::Dinheiro::doBrasil(limite->text(), texto::Arredondamento::MetadeParaCima);
        return f;
    };
    c.cheque = facilidade(OPTCADCHSIM, MSKDTICH, MSKDTFCH, TXTJRDCHE, TXTSERVCH, TXTLIMITECHEQUE);
    c.duplicata = facilidade(OPTDUPLISIM, MSKDTIDUPLI, MSKDTFDUPLI, TXTJRDUPLI, TXTSERVDUPLI, TXTLIMITEDUPLICATA);
    // Both outcomes are declared outside the lambda because they are judged after guardar returns.
    std::optional<db::Aviso> recusa;
    std::optional<db::FalhaDoPasso> falhaDoDetalhe;
    guardar(proc::GRAVAR_FIN_CONTA, QStringLiteral("GRAVAR_FIN_CONTA"), [this, &c, &recusa, &falhaDoDetalhe] {
        // A detail failure is caught here so that it does not leave the lambda as a failure of
        // GRAVAR_FIN_CONTA; it is reported further down under its own step.
        try {
            const db::ComAviso<qint32> r = GRAVAR_CONTA_MOVIMENTO(c);
            recusa = r.aviso;
            // The account number is taken over only when the write was not refused, so a refusal
            // leaves LBLcCTA as it was.
            if (!recusa)
                LBLcCTA = QString::number(r.valor);
        } catch (const db::FalhaDoPasso &f) {
            falhaDoDetalhe = f;
        }
    });
    if (falhaDoDetalhe) {
        // Each detail writer has a trap of its own.
        ui::registrarFalhaDoPasso(*this, *falhaDoDetalhe);
        return;
    }
    if (recusa) {
        ui::mostrarAviso(*recusa, this);
        return;
    }
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BtExcluir_Click()
{
    LBLPROCESSO = modo::EXCLUIR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    // The screen restarts only once the delete has been accepted; otherwise the account stays
    // shown.
    if (!ui::aceitar(EXCLUIR_CONTA_MOVIMENTO(LBLcCTA.toInt()), this))
        return;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BTFECHAR_Click()
{
    LBLPROCESSO = modo::FECHAR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE ENCERRAR ESSA CONTA ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    // The closing passes LBLSPS_NEW on as a number, so the code must be set first. MOSTRAR_BOTOES
    // offers this button only in PASSO_ENCERRAR, which makes the value 786.
    ATUALIZAR_STATUS_ARVENTIS();
    if (!ui::aceitar(ENCERRAR_CONTA_MOVIMENTO(LBLcCTA.toInt(), LBLSPS_NEW.toInt()), this))
        return;
    reiniciarEm(modo::INICIAR);
}

// Sends the box being left to its check, each under its own procedure number and name for guardar.
// A box that is neither the savings day nor in the date table passes without a check.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::aoSair(QObject *caixa)
{
    if (caixa == TXTDIAPOUPANCA) {
        guardar(proc::TXTDIAPOUPANCA_LostFocus, QStringLiteral("TXTDIAPOUPANCA_LostFocus"),
                [this] { consistirDiaPoupanca(); });
        return;
    }
    const struct {
        ui::CaixaMascara *caixa;
        int numero;
        const char *nome;
    } datas[] = {{MSKABERTURABANCARIA, proc::MSKABERTURABANCARIA_LostFocus, "MSKABERTURABANCARIA_LostFocus"},
                 {MSKDTFCH, proc::MSKDTFCH_LostFocus, "MSKDTFCH_LostFocus"},
                 {MSKDTFDUPLI, proc::MSKDTFDUPLI_LostFocus, "MSKDTFDUPLI_LostFocus"},
                 {MSKDTICH, proc::MSKDTICH_LostFocus, "MSKDTICH_LostFocus"},
                 {MSKDTIDUPLI, proc::MSKDTIDUPLI_LostFocus, "MSKDTIDUPLI_LostFocus"}};
    // The lambda holds d by reference, so guardar must run it before returning; it may not be
    // stored for later.
    for (const auto &d : datas)
        if (caixa == d.caixa)
            guardar(d.numero, QString::fromLatin1(d.nome), [this, &d] { consistirDataAoSair(d.caixa); });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::consistirDataAoSair(ui::CaixaMascara *caixa)
{
    // A blank date passes here; that the opening date is filled in is demanded only by CONSISTE.
    if (caixa->vazia())
        return;
    // Opening and facility start dates may not lie ahead; facility end dates may not lie behind.
    const bool fim = caixa == MSKDTFCH || caixa == MSKDTFDUPLI;
    // Both checks compare with the session's date, not with the computer's clock.
    const bool aceita = fim ? ui::CONSISTIR_DATA_LANCAMENTO(caixa->texto(), sessao().data)
                             : ui::CONSISTIR_DATA_PASSADA(caixa->texto(), sessao().data);
    if (aceita)
        return;
    // A refused date is removed and the cursor brought back. As the box is then empty, leaving it
    // again raises no second message.
    caixa->clear();
    caixa->setFocus();
}

// More lenient than the check in CONSISTE: "15A" counts as 15 here and may be left, but the save
// refuses it because the whole text is no number.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::consistirDiaPoupanca()
{
    const QString t = TXTDIAPOUPANCA->text();
    if (t.isEmpty())
        return;
    // The number at the start of the text; text without one counts as 0.
    qsizetype n = 0;
    while (n < t.size() && t.at(n) >= u'0' && t.at(n) <= u'9')
        ++n;
    // At most three digits are converted, so a long run of digits cannot overflow: "1234" becomes
    // 123, which is out of range and refused.
    const int dia = n == 0 ? 0 : t.left(std::min<qsizetype>(n, 3)).toInt();
    if (dia >= 1 && dia <= 31)
        return;
    ui::MSG(QStringLiteral("O DIA INFORMADO NÃO E VÁLIDO"), QString(), this);
    TXTDIAPOUPANCA->clear();
    TXTDIAPOUPANCA->setFocus();
}

} // namespace arv::cadastros
