// The ticket screen's modes, its checks, the filing and the support team's conclusion.
#include "services/tickets/sis_frmrcfi.h"

#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/records/usuarios.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "parties/painel_parte.h"
#include "services/cascata_documentacao.h"
#include "services/dados_rcfi.h"
#include "services/tickets/rcfi_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::servicos {

namespace modo = ui::modo;

namespace {

// Step numbers handed to guardar with the step's name. GRAVAR_RCFI_ serves both writes: the filing
// in BTCONFIRMAR_Click and the support team's answer in gravarPosicao.
constexpr int GRAVAR_RCFI_ = 4;
constexpr int ATUALIZAR_STATUS_ARVENTIS_ = 9;
constexpr int CMBMODULO_Click_ = 24;

const QString kTituloAjuda = QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA ARVENTIS");

// A list showing a text read from a row, without running its choice.
void mostrarNaLista(QComboBox *lista, const db::Campo &texto)
{
    // No text means no selection, so the value of a ticket displayed earlier does not linger in
    // the list.
    if (!texto || texto->isEmpty()) {
        lista->setCurrentIndex(-1);
        return;
    }
    int i = lista->findText(*texto);
    if (i < 0) {
        // A stored text the list does not hold is added at its end and selected. This is how a
        // reader outside the support team sees a ticket's position, since CARREGAR_COMBO fills
        // that list for the support team alone.
        lista->addItem(*texto);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

// A code and its name: both cleared when the code is empty.
void mostrarCodigo(QLabel *codigo, QComboBox *lista, const db::Campo &cod, const db::Campo &nome)
{
    // A null code also drops the name, whatever it holds. A code without a name keeps its label
    // and leaves the list unselected.
    codigo->setText(cod.value_or(QString()));
    mostrarNaLista(lista, cod ? nome : db::Campo());
}

// Empty, non-numeric and overflowing text all give nullopt rather than 0, so an unfilled code
// label is stored as no value: "42" gives 42, while "", "12a" and "Novo" give nothing.
std::optional<qint32> numeroDe(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// Turns a stored date into the screen's form: "2024-03-05" becomes "05/03/2024". A null date gives
// an empty string, and so does one that does not parse, because an invalid QDate formats as empty.
QString dataTela(const db::Campo &data)
{
    return data ? QDate::fromString(*data, u"yyyy-MM-dd").toString(u"dd/MM/yyyy") : QString();
}

} // namespace

// Depends on the level read by IDENTIFICAR_FORMULARIO; until then LBLSHNA is 0 and the answer is
// false. The test is equality, so a level above 5 does not count as support.
bool SIS_FRMRCFI::suporte() const
{
    return LBLSHNA == NIVEL_SUPORTE;
}

QString SIS_FRMRCFI::protocolo() const
{
    return LBLRCFI->text();
}

// MOSTRAR_OBJETOS hides tabs and their frames separately, so both have to be turned on again; a
// visible tab whose frame is still hidden would look empty. A null frame turns on the tab alone.
void SIS_FRMRCFI::mostrarAba(Aba aba, QWidget *quadro)
{
    TABGERAL->setTabVisible(aba, true);
    if (quadro)
        quadro->show();
}

void SIS_FRMRCFI::IDENTIFICAR_FORMULARIO()
{
    // MOSTRAR_DADOS may replace this with the form of the ticket on screen, and a filing stores
    // whatever the field holds, so identification puts this screen's own form back.
    LBLCFS = QString::number(CFS);
    ui::Tela::IDENTIFICAR_FORMULARIO();
    // Read from the live access row each time, not the level kept since sign-in:
    // a user taken off the support team loses its rights at once.
    LBLSHNA = db::OBTER_NIVEL_ACESSO_2(sessao().CUS);
}

// Translates a step of the action combo into a mode: 2020 gives SOLICITAR, 2021 gives INFORMAR,
// and 2022 gives POSICIONAR for the support team. For anyone else 2022 returns the current mode,
// so nothing changes.
QString SIS_FRMRCFI::modoDoPasso(qint32 pse)
{
    if (pse == PASSO_SOLICITAR)
        return SOLICITAR.toString();
    if (pse == PASSO_CONSULTAR)
        return modo::INFORMAR.toString();
    if (pse == PASSO_POSICIONAR && suporte())
        return POSICIONAR.toString();
    // Any other step, and positioning for a user who is not of the support team.
    return LBLPROCESSO;
}

// Does in code what picking a step in the action combo does: selects the step's text, reads its
// code back and restarts the screen in the matching mode. A step whose text is not in the combo is
// ignored.
void SIS_FRMRCFI::atalho(qint32 pse)
{
    const int i = CMBSEL->findText(db::OBTER_SEL_PROCESSO(pse));
    if (i < 0)
        return;
    CMBSEL->setCurrentIndex(i);
    // PSE has to be set before the restart, because nivelEscolhido later compares it with
    // PASSO_SOLICITAR to decide whether the request tab may open.
    PSE = db::OBTER_PSE(CMBSEL->currentText(), PRC.value_or(0));
    const QString m = modoDoPasso(*PSE);
    if (!m.isEmpty())
        reiniciarEm(m);
}

// Fills just the lists the current mode uses, so LBLPROCESSO must already hold the new mode when
// this runs.
void SIS_FRMRCFI::CARREGAR_COMBO()
{
    const auto tipos = [this] {
        // Offers only the ticket kinds whose SEL_USER column is "S".
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPO_RCFI, QStringLiteral("arventis_rcfi_idtipo"),
                                         QStringLiteral("TIPO_RCFI"), QStringLiteral("SEL_USER"), QStringLiteral("S"));
    };
    const auto posicoes = [this] {
        ui::PREENCHER_COMBO(CMBPOSICAO_TEC, QStringLiteral("arventis_rcfi_postecsis"),
                            QStringLiteral("POSICAO_TECNICA"));
    };
    if (LBLPROCESSO == SOLICITAR) {
        tipos();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        tipos();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Posição"),
                             QStringLiteral("Data Fechamento")});
        CMBFILTRO->setCurrentIndex(0);
        guardar(QStringLiteral("K-0151-00531"), QStringLiteral("CMBFILTRO_Click"), [this] { CMBFILTRO_Click(); });
        PAINEL->CMBTIPORAZAO->setCurrentIndex(PAINEL->CMBTIPORAZAO->findText(QStringLiteral("FUNCIONARIO")));
        CMBSTATUS->clear();
        // Each entry carries its status code as item data beside the text. The list then starts
        // unselected and LBLSPS is emptied, so a status left from a displayed ticket is not taken
        // for a filter.
        for (const StatusRcfi &s : statusRcfi())
            CMBSTATUS->addItem(s.texto, s.sps);
        CMBSTATUS->setCurrentIndex(-1);
        LBLSPS->clear();
    } else if (LBLPROCESSO == POSICIONAR) {
        posicoes();
    } else if ((LBLPROCESSO == modo::SEL || LBLPROCESSO == SEL_POSICAO) && suporte()) {
        // The support team answers a ticket however it was opened.
        posicoes();
    }
    // Runs last, after the position list is filled, so that the ticket's stored position is
    // selected among the real entries instead of being added to an empty list.
    if (LBLPROCESSO == SEL_POSICAO)
        guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

void SIS_FRMRCFI::MOSTRAR_BOTOES()
{
    // Every button starts hidden and each mode turns on its own. Some appear later as the user
    // advances: BTCONFIRMAR in a filing once nivelEscolhido reaches the last step, BtConcluir once
    // a justification is chosen.
    for (QPushButton *b :
         {BtSair, BTCONFIRMAR, BtCancelar, BTRCFIOFF, BTCSTA, BTPOSICAO, BTPESQUISAR, BTSOLICITAR, BtConcluir})
        b->hide();
    BtSair->show();
    if (LBLPROCESSO == modo::INICIAR) {
        BTRCFIOFF->show();
        BTCSTA->show();
        BTSOLICITAR->show();
        BTPOSICAO->setVisible(suporte());
        return;
    }
    BtCancelar->show();
    // Only the support team stores a position on a ticket opened by its number.
    if (LBLPROCESSO == modo::SEL && suporte())
        BTCONFIRMAR->show();
}

// Hides everything first and then opens what the mode needs, so nothing from the previous mode
// stays visible. The same frames are opened further by the click handlers as choices are made.
void SIS_FRMRCFI::MOSTRAR_OBJETOS()
{
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(FRAMOSTRA), static_cast<QWidget *>(TABGERAL)})
        w->hide();
    // The Aba values are used directly as tab indexes, so they must stay contiguous from 0 to 8
    // and match the order in which the pages are added to TABGERAL.
    for (int i = ABA_RCFI; i <= ABA_INFORMACAO; ++i)
        TABGERAL->setTabVisible(i, false);
    for (QWidget *f : {FRARCFI, FRAPESQUISA_RCFI, FRASOLICITA, FRASOLUCAO, FRAPOSICAO_USUARIO,
                       FRAPOSICAO_DESENVOLVEDOR, FRAESTATISTICA, FRAPESQUISA, FRARESULTADO, FRADADOS})
        f->hide();
    CASCATA->esconderTudo();

    const auto opcao = [this](const QString &ajuda) {
        FRAOPCAO->show();
        LBLAJUDA->setText(ajuda);
        LBLAJUDA->show();
        TABGERAL->show();
    };
    const auto lugar = [this] {
        mostrarAba(ABA_RCFI, FRARCFI);
        FRAPESQUISA_RCFI->show();
        for (QGroupBox *f : {FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS})
            f->show();
    };
    if (LBLPROCESSO == modo::INICIAR) {
        opcao(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
        mostrarAba(ABA_INFORMACAO, FRADADOS);
        TABGERAL->setCurrentIndex(ABA_INFORMACAO);
    } else if (LBLPROCESSO == modo::INFORMAR) {
        opcao(QStringLiteral("Selecione as Opçoes de Pesquisa e Tecle Pesquisar"));
        lugar();
        // Viewing a ticket can leave this frame disabled, and the search needs its lists to narrow
        // by place.
        FRARCFI->setEnabled(true);
        mostrarAba(ABA_PESQUISA, FRAPESQUISA);
        TABGERAL->setCurrentIndex(ABA_PESQUISA);
        ui::primeiroNaTabulacao(TXTNUMERO);
    } else if (LBLPROCESSO == SOLICITAR) {
        opcao(QStringLiteral(
            "SELECIONE A OPÇÃO DESEJADA DE RELATORIO E SIGA AS ORIENTAÇOES DA TELA DE AJUDA"));
        // A filing starts with the kind alone. CMBTIPO_RCFI_Click then opens the module and
        // subject, and nivelEscolhido opens the request tab after the last level of the place is
        // chosen.
        mostrarAba(ABA_RCFI, FRARCFI);
        FRARCFI->setEnabled(true);
        TABGERAL->setCurrentIndex(ABA_RCFI);
        // "Novo" is not a number, so MOSTRAR_DADOS would ignore it. GRAVAR_RCFI's result replaces
        // it once the ticket is stored.
        LBLRCFI->setText(QStringLiteral("Novo"));
        // Builds "user - 05/03/2024 - 14:07:09", with the date from the session and the time from
        // db::agora(). MOSTRAR_DADOS rebuilds the same label in this layout from the stored
        // ticket.
        LBLFC_DT_HR_EM_RCFI->setText(sessao().usuario + QStringLiteral(" - ")
                                     + sessao().data.toString(u"dd/MM/yyyy") + QStringLiteral(" - ")
                                     + db::agora().time().toString(u"HH:mm:ss"));
    } else if (LBLPROCESSO == POSICIONAR) {
        opcao(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
        mostrarAba(ABA_RESULTADO, FRARESULTADO);
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->isChecked());
        TABGERAL->setCurrentIndex(ABA_RESULTADO);
        guardar(17, QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] { CARREGAR_GRIDFLUXO_TRABALHO(); });
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == SEL_POSICAO) {
        TABGERAL->show();
        FRAMOSTRA->show();
        lugar();
        mostrarAba(ABA_DIAGNOSTICO, FRASOLICITA);
        mostrarAba(ABA_SOLUCAO, FRASOLUCAO);
        // Only the support team changes a ticket; everyone else reads it.
        const bool editavel = LBLPROCESSO == modo::SEL && suporte();
        // With SEL_POSICAO the place and the request stay locked even for the support team,
        // because editavel also requires SEL; the answer frame opens for the team in both modes.
        FRARCFI->setEnabled(editavel);
        FRASOLICITA->setEnabled(editavel);
        FRASOLUCAO->setEnabled(suporte());
        TABGERAL->setCurrentIndex(ABA_RCFI);
    }
}

// Stores the code of the chosen kind, fixes the module and opens the first level of the place. An
// empty text, as when the list is unselected, changes nothing.
void SIS_FRMRCFI::CMBTIPO_RCFI_Click()
{
    if (CMBTIPO_RCFI->currentText().isEmpty())
        return;
    LBLIDtRCFI->setText(QString::number(db::OBTER_CODIGO(CMBTIPO_RCFI->currentText(),
                                                         QStringLiteral("arventis_rcfi_idtipo"),
                                                         QStringLiteral("TIPO_RCFI"), QStringLiteral("IDtRCFI"))));
    // A ticket filed here is always about this application's module.
    CMBMODULO->clear();
    CMBMODULO->addItem(db::OBTER_CAMPO_DOC(sessao().CMS, QStringLiteral("arventis18_modulo"), QStringLiteral("cMS"),
                                           QStringLiteral("NOME_MODULO")));
    CMBMODULO->setCurrentIndex(0);
    CMBMODULO->setEnabled(false);
    // The module list holds one entry and is disabled, so the user cannot click it; its step is
    // run here to store the module code and load the subjects.
    guardar(CMBMODULO_Click_, QStringLiteral("CMBMODULO_Click"), [this] { CMBMODULO_Click(); });
    FRAPESQUISA_RCFI->show();
    FRAASSUNTO->show();
}

// Resolves the module's name to its code and passes it to the cascade before the subjects are
// loaded. A name with no numeric code empties the subject list instead of querying for it.
void SIS_FRMRCFI::CMBMODULO_Click()
{
    const QString cms = db::OBTER_CMS_MODULO(CMBMODULO->currentText()).value_or(QString());
    LBLcMS_RCFI->setText(cms);
    CASCATA->definirModulo(cms);
    const std::optional<qint32> n = numeroDe(cms);
    CASCATA->preencherAssuntos(n ? listaAssuntosModulo(*n) : QStringList());
}

// Reacts to a choice made in the cascade, where nivel is a CascataDocumentacao::Nivel cast to int.
// Only the first and last levels change the tabs.
void SIS_FRMRCFI::nivelEscolhido(int nivel)
{
    using Nivel = CascataDocumentacao::Nivel;
    // On the search the place narrows the list: a list of the old place is stale.
    if (LBLPROCESSO == modo::INFORMAR || LBLPROCESSO == PESQUISAR)
        guardar(QStringLiteral("D-0147-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { ATUALIZAR_PESQUISA(); });
    switch (static_cast<Nivel>(nivel)) {
    case Nivel::Assunto:
        // A new subject invalidates the levels below it, so the request tab closes until a step is
        // chosen again.
        TABGERAL->setTabVisible(ABA_DIAGNOSTICO, false);
        break;
    case Nivel::Topico:
    case Nivel::Procedimento:
        break;
    case Nivel::Passo:
        // Filing: the request opens once the step is chosen; the search only keeps the code.
        if (PSE == PASSO_SOLICITAR && LBLPROCESSO == SOLICITAR) {
            LBLPSE_RCFI->show();
            mostrarAba(ABA_DIAGNOSTICO, FRASOLICITA);
            BTCONFIRMAR->show();
            TABGERAL->setCurrentIndex(ABA_DIAGNOSTICO);
        }
        break;
    }
}

// Checks what the current mode requires and returns nullopt when all is well. The jaMostrada
// results stand for failures whose message the validator has already displayed, so only the
// control is passed on.
std::optional<ui::Inconsistencia> SIS_FRMRCFI::CONSISTE()
{
    if (LBLPROCESSO == modo::SEL) {
        // Cleared before the look-up so that a failed search does not leave the previous ticket's
        // number as the one being worked on.
        LBLRCFI->clear();
        // Empty or non-numeric input follows the same path as a number that matches no ticket. The
        // number is read from TXTNUMERO again at each check in this mode, including the one made
        // when a position is confirmed.
        const std::optional<qint32> n = numeroDe(TXTNUMERO->text());
        const std::optional<qint32> achado = n ? localizarProtocolo(*n) : std::nullopt;
        if (!achado)
            return ui::Inconsistencia{
                QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"), TXTNUMERO,
                QString()};
        LBLRCFI->setText(QString::number(*achado));
    }
    // The closing date is optional: an empty mask passes, while a filled one must be a valid date
    // because gravarPosicao parses it as dd/MM/yyyy.
    if ((LBLPROCESSO == modo::SEL || LBLPROCESSO == CONCLUIR) && suporte() && !MSKDT_FIM->vazia()
        && !ui::CONSISTIR_DATA(MSKDT_FIM->texto()))
        return ui::Inconsistencia::jaMostrada(MSKDT_FIM);
    if (LBLPROCESSO == SOLICITAR) {
        // Pairs each list with the label holding its code. The order follows the cascade from
        // module to process, and the first failure ends the check, so the user is sent to the
        // highest level still missing.
        const struct {
            QWidget *lista;
            QWidget *codigo;
            QString legenda;
        } lugares[] = {
            {CMBMODULO, LBLcMS_RCFI, QStringLiteral("Modulo do Sistema")},
            {CMBDOC_AST, LBLAST, QStringLiteral("Assunto do Sistema")},
            {CMBDOC_TOPICO, LBLTOP, QStringLiteral("Topico do Sistema")},
            {CMBDOC_PROCEDIMENTO, LBLTPPAST, QStringLiteral("Procedimento do Sistema")},
            {CMBPROCESSOS, LBLPSE_RCFI, QStringLiteral("Processo do Sistema")},
        };
        for (const auto &l : lugares)
            if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*l.lista, *l.codigo, l.legenda))
                return ui::Inconsistencia::jaMostrada(l.lista);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTTITULO_RCFI, QStringLiteral("Titulo do RCFI")))
            return ui::Inconsistencia::jaMostrada(TXTTITULO_RCFI);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTDETALHE_RCFI, QStringLiteral("Detalhe do RCFI")))
            return ui::Inconsistencia::jaMostrada(TXTDETALHE_RCFI);
    }
    if (LBLPROCESSO == PESQUISAR)
        return consistirGuardado(QStringLiteral("K-0151-00550"), QStringLiteral("CONSISTE_TEMPO"),
                                 [this] { return CONSISTE_TEMPO(this); });
    return std::nullopt;
}

// Opens a ticket by its typed number. The mode is switched to SEL before the check because
// CONSISTE looks the number up only in that mode, and INICIAR_TELA then rebuilds the screen for
// it.
void SIS_FRMRCFI::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty())
        return;
    const QString antes = LBLPROCESSO;
    LBLPROCESSO = modo::SEL.toString();
    if (consistir()) {
        INICIAR_TELA();
        return;
    }
    // A number that finds no ticket leaves the screen where it was.
    LBLPROCESSO = antes;
    TXTNUMERO->clear();
    TXTNUMERO->setFocus();
}

// The button's caption itself is the stored priority, and MOSTRAR_DADOS compares the stored value
// with the captions. Rewording a caption would stop existing tickets from matching it. With
// nothing checked, the low priority is used.
QString SIS_FRMRCFI::prioridade() const
{
    for (QRadioButton *o : {OPTPRI_ALTA, OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_SUPERALTA})
        if (o->isChecked())
            return o->text();
    return OPTPRI_BAIXA->text();
}

// Serves two modes: in SEL the support team stores its answer without changing the status, and in
// SOLICITAR a user files a new ticket. In any other mode the click does nothing.
void SIS_FRMRCFI::BTCONFIRMAR_Click()
{
    if (LBLPROCESSO == modo::SEL) {
        if (!suporte() || !consistir())
            return;
        if (!gravarPosicao(false))
            return;
        // The ticket's number is told again, as after a filing.
        avisarProtocolo();
        BtCancelar_Click();
        return;
    }
    if (LBLPROCESSO != SOLICITAR || !consistir())
        return;
    // Set as the last act of the guarded step, so it stays false if the write does not finish. The
    // screen then keeps what the user typed, and no protocol is announced.
    bool gravado = false;
    guardar(GRAVAR_RCFI_, QStringLiteral("GRAVAR_RCFI"), [this, &gravado] {
        TicketRcfi t;
        t.tipo = numeroDe(LBLIDtRCFI->text());
        t.cms = LBLcMS_RCFI->text();
        t.cfs = LBLCFS.toInt();
        t.pse = numeroDe(LBLPSE_RCFI->text());
        t.prioridade = prioridade();
        t.titulo = TXTTITULO_RCFI->text();
        t.detalhe = TXTDETALHE_RCFI->toPlainText();
        t.cus = QString::number(sessao().CUS);
        t.emissao = sessao().data;
        // The new number must be in LBLRCFI before avisarProtocolo runs, since the message takes
        // the protocol from that label.
        LBLRCFI->setText(QString::number(GRAVAR_RCFI(t)));
        gravado = true;
    });
    if (!gravado)
        return;
    avisarProtocolo();
    BtCancelar_Click();
}

void SIS_FRMRCFI::avisarProtocolo()
{
    ui::Mensagens::atual().mostrar(
        this,
        QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                       "PROTOCOLO >>> ")
            + LBLRCFI->text()
            + QStringLiteral("- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO ARVENTIS"),
        kTituloAjuda, ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
}

// Derives the status of a conclusion from the position code: 1 gives 999, 2 gives 971 and 3 gives
// 972. Any other code leaves the text empty, which gravarPosicao passes on as no status.
void SIS_FRMRCFI::ATUALIZAR_STATUS_ARVENTIS()
{
    LBLSPS_NEW.clear();
    const QString p = LBLpTecSis->text();
    if (p == u"1")
        LBLSPS_NEW = QStringLiteral("999");
    else if (p == u"2")
        LBLSPS_NEW = QStringLiteral("971");
    else if (p == u"3")
        LBLSPS_NEW = QStringLiteral("972");
}

void SIS_FRMRCFI::BtConcluir_Click()
{
    if (!suporte())
        return;
    const QString antes = LBLPROCESSO;
    // CONCLUIR makes CONSISTE check the closing date but skip the look-up by typed number, which
    // would clear LBLRCFI. A ticket opened from the list may have nothing typed in TXTNUMERO.
    LBLPROCESSO = CONCLUIR.toString();
    if (!consistir()) {
        LBLPROCESSO = antes;
        return;
    }
    // Has to come before gravarPosicao, which reads LBLSPS_NEW. The field is emptied afterwards
    // whatever the outcome, so the status does not carry over to another write.
    guardar(ATUALIZAR_STATUS_ARVENTIS_, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS "),
            [this] { ATUALIZAR_STATUS_ARVENTIS(); });
    const bool gravado = gravarPosicao(true);
    LBLSPS_NEW.clear();
    if (gravado)
        BtCancelar_Click();
    else
        LBLPROCESSO = antes;
}

// Stores the support team's answer and reports whether it was written; comStatus adds the new
// status when concluding. On false the callers keep the ticket open with its typed text.
bool SIS_FRMRCFI::gravarPosicao(bool comStatus)
{
    // Stays empty if the guarded step ends before the writer returns, which keeps that case apart
    // from the writer's own refusals handled below.
    std::optional<ResultadoPosicao> resultado;
    guardar(GRAVAR_RCFI_, QStringLiteral("GRAVAR_RCFI"), [this, comStatus, &resultado] {
        PosicaoRcfi p;
        p.rcfi = LBLRCFI->text().toInt();
        p.pTecSis = numeroDe(LBLpTecSis->text());
        p.sTecSis = numeroDe(LBLsTecSis->text());
        p.jRCFI = numeroDe(LBLjRCFI->text());
        if (!MSKDT_FIM->vazia())
            p.dataFim = QDate::fromString(MSKDT_FIM->texto(), u"dd/MM/yyyy");
        p.solucao = TXTSOLUCAO->toPlainText();
        p.desenvolvedor = TXTDESENVOLVEDOR->toPlainText();
        if (comStatus)
            p.sps = numeroDe(LBLSPS_NEW);
        // The answer as MOSTRAR_DADOS read it travels with the new one, which lets the writer
        // report Alterada when another workstation has stored an answer in the meantime.
        p.vista = respostaVista_;
        resultado = GRAVAR_POSICAO_RCFI(p);
    });
    if (!resultado)
        return false;
    if (*resultado == ResultadoPosicao::Alterada) {
        ui::MSG(QStringLiteral("ESTE RCFI FOI POSICIONADO EM OUTRA ESTAÇÃO ENQUANTO ESTAVA ABERTO ,NADA FOI GRAVADO "
                               ",POR FAVOR ABRA O RCFI NOVAMENTE"),
                QString(), this);
        return false;
    }
    if (*resultado == ResultadoPosicao::Inexistente) {
        ui::MSG(QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"),
                QString(), this);
        return false;
    }
    return true;
}

// First link of a chain: the position filters the solutions, and the solution filters the
// justifications. Each choice discards the codes below it, so the three stored codes belong
// together.
void SIS_FRMRCFI::CMBPOSICAO_TEC_Click()
{
    if (CMBPOSICAO_TEC->currentText().isEmpty())
        return;
    LBLpTecSis->setText(QString::number(db::OBTER_CODIGO(CMBPOSICAO_TEC->currentText(),
                                                         QStringLiteral("arventis_rcfi_postecsis"),
                                                         QStringLiteral("POSICAO_TECNICA"), QStringLiteral("pTecSis"))));
    ui::PREENCHER_COMBO_FILTRO(CMBSOLUCAO_TECNICA, QStringLiteral("arventis_rcfi_soltecsis"),
                               QStringLiteral("SOLUCAO_TECNICA"), QStringLiteral("pTecSis"), LBLpTecSis->text());
    // The refilled list shows no solution: the answer picked under the last position
    // goes with it, or it would be stored under a position it does not belong to.
    LBLsTecSis->clear();
    CMBJUSTIFICATIVA_RCFI->clear();
    esquecerJustificativa();
}

// Touches only the code and the button; the callers clear or refill the justification list
// themselves before calling it.
void SIS_FRMRCFI::esquecerJustificativa()
{
    LBLjRCFI->clear();
    // A conclusion carries a justification: the button waits for one to be chosen.
    BtConcluir->hide();
}

void SIS_FRMRCFI::CMBSOLUCAO_TECNICA_Click()
{
    if (CMBSOLUCAO_TECNICA->currentText().isEmpty())
        return;
    // Looked up under the position chosen: another position's solution of the same
    // text would list its justifications and be stored with this position.
    LBLsTecSis->setText(QString::number(codigoSolucao(CMBSOLUCAO_TECNICA->currentText(), LBLpTecSis->text())));
    ui::PREENCHER_COMBO_FILTRO(CMBJUSTIFICATIVA_RCFI, QStringLiteral("arventis_rcfi_justificativa"),
                               QStringLiteral("JUSTIFICATIVA_RCFI"), QStringLiteral("sTecSis"), LBLsTecSis->text());
    esquecerJustificativa();
}

void SIS_FRMRCFI::CMBJUSTIFICATIVA_RCFI_Click()
{
    if (CMBJUSTIFICATIVA_RCFI->currentText().isEmpty())
        return;
    // The solution applied is typed once the justification is chosen.
    TXTSOLUCAO->clear();
    // Looked up under the chosen solution as well as by text, so the same wording under another
    // solution does not supply the code.
    LBLjRCFI->setText(
        QString::number(codigoJustificativa(CMBJUSTIFICATIVA_RCFI->currentText(), LBLsTecSis->text())));
    BtConcluir->setVisible(suporte());
}

// Loads the ticket named by LBLRCFI into all the tabs. If the label holds no number, the screen is
// left as it is.
void SIS_FRMRCFI::MOSTRAR_DADOS()
{
    const std::optional<qint32> n = numeroDe(LBLRCFI->text());
    if (!n)
        return;
    // A deleted ticket passes the number's look-up but has no live row to show: the
    // screen then shows an empty ticket, not the one shown before under its number.
    std::optional<TicketLido> t = lerTicketRcfi(*n);
    if (!t)
        t.emplace();
    const LugarRcfi &g = t->lugar;
    mostrarCodigo(LBLIDtRCFI, CMBTIPO_RCFI, t->IDtRCFI, t->TIPO_RCFI);
    mostrarCodigo(LBLcMS_RCFI, CMBMODULO, t->CMS, g.NOME_MODULO);
    // A ticket without a form code leaves LBLCFS as it was.
    if (t->CFS)
        LBLCFS = *t->CFS;
    mostrarCodigo(LBLAST, CMBDOC_AST, g.AST, g.ASSUNTO);
    mostrarCodigo(LBLTOP, CMBDOC_TOPICO, g.TOP, g.NOME_TOPICO);
    mostrarCodigo(LBLTPPAST, CMBDOC_PROCEDIMENTO, g.PRC, g.NOME_PROCEDIMENTO);
    mostrarCodigo(LBLPSE_RCFI, CMBPROCESSOS, g.PSE, g.SEL);
    // Built in stages: the name, then the date, then the time only when there is a date. Without a
    // name the label stays blank. A time such as "14:07:09.123" is cut to "14:07:09".
    QString quem;
    if (t->NOME) {
        quem = *t->NOME;
        if (t->DT_EM) {
            quem += QStringLiteral(" - ") + dataTela(t->DT_EM);
            if (t->HR_EM)
                quem += QStringLiteral(" - ") + t->HR_EM->left(8);
        }
    }
    LBLFC_DT_HR_EM_RCFI->setText(quem);
    // A ticket of no known priority shows the screen's own, not the last ticket's.
    OPTPRI_BAIXA->setChecked(true);
    for (QRadioButton *o : {OPTPRI_ALTA, OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_SUPERALTA})
        if (t->PRI && *t->PRI == o->text())
            o->setChecked(true);
    TXTTITULO_RCFI->setText(t->TITULO_RCFI.value_or(QString()));
    TXTDETALHE_RCFI->setPlainText(t->DETALHE_RCFI.value_or(QString()));
    mostrarCodigo(LBLpTecSis, CMBPOSICAO_TEC, t->pTecSis, t->POSICAO_TECNICA);
    mostrarCodigo(LBLsTecSis, CMBSOLUCAO_TECNICA, t->sTecSis, t->SOLUCAO_TECNICA);
    mostrarCodigo(LBLjRCFI, CMBJUSTIFICATIVA_RCFI, t->jRCFI, t->JUSTIFICATIVA_RCFI);
    MSKDT_FIM->setText(dataTela(t->DT_FIM));
    TXTSOLUCAO->setPlainText(t->SOLUCAO.value_or(QString()));
    TXTDESENVOLVEDOR->setPlainText(t->DESENVOLVEDOR.value_or(QString()));
    LBLSPS->setText(t->SPS.value_or(QString()));
    // The status name appears only together with its code, so a ticket without a status shows both
    // labels empty.
    LBLSTATUSARVENTIS->setText(t->SPS ? t->STATUS.value_or(QString()) : QString());
    // Taken from the same read that filled the screen, so gravarPosicao compares against what the
    // user actually saw. For a ticket with no row it is the default, empty answer.
    respostaVista_ = t->resposta;
}

void SIS_FRMRCFI::BtSair_Click()
{
    close();
}

} // namespace arv::servicos
