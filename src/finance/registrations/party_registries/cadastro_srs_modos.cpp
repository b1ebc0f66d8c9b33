// The twin screen's modes, its list and the save of one row.
#include "finance/registrations/party_registries/cadastro_srs.h"

#include "core/db/consulta.h"
#include "core/text/documentos.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::cadastros {

namespace modo = ui::modo;

namespace {

// CARREGAR_COMBO puts this text in CMBOPCAO, and CMBOPCAO_Click and CARREGAR_GRID compare the
// combo with it, so all three have to share one constant.
const QString kDiretoGrid = QStringLiteral("DIRETO GRID");

} // namespace

// ---- template -----------------------------------------------------------------

void CadastroSrs::LIMPAR_CAMPOS()
{
    for (QLineEdit *c : {TXTNOME, TXTEMAIL, TXTSITE, TXTCONTATOPRINCIPAL})
        c->clear();
    LBLCODIGO->clear();
    // The phone goes too: a new row never takes the phone of the row shown before.
    MSKTELEFONE->setText(ui::mascara::FONE.toString());
    // What follows belongs to partners alone. dadosDaTela sends LBLCRS and LBLIDtRS to the save,
    // so a party left here would be stored with the next partner.
    if (!D.tabela.comParte)
        return;
    for (QString *l : {&LBLCRS, &LBLCMZ, &LBLIDcRS, &LBLIDtRS})
        l->clear();
    LBLRAZAOSOCIAL->clear();
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

// The base class runs first, so the label copies LBLSELECAO as it stands after that step.
void CadastroSrs::IDENTIFICAR_FORMULARIO()
{
    ui::Tela::IDENTIFICAR_FORMULARIO();
    rotuloSelecao->setText(LBLSELECAO);
}

// Only the insert step opens on an empty form. Every other step works on a stored row, so it opens
// on the list, where the row is picked.
QString CadastroSrs::modoDoPasso(qint32 pse)
{
    return (pse == D.tabela.passoIncluir ? modo::INCLUIR : modo::INFORMAR).toString();
}

// Refills the combos for the mode just entered. ALTERAR is left out on purpose of neither branch
// matching: the lists and the selection made in SEL stay as they are while the row is edited.
void CadastroSrs::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INFORMAR) {
        CMBOPCAO->clear();
        CMBOPCAO->addItem(kDiretoGrid);
        CMBOPCAO->setCurrentIndex(0);
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
        CMBORDENAR->setCurrentIndex(0);
    } else if (D.tabela.comParte && (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INCLUIR)) {
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItems(tiposRazao());
        CMBTIPORAZAO->setCurrentIndex(-1);
        // The names wait for a kind: CMBTIPORAZAO_Click fills this combo and enables it.
        CMBRAZAOSOCIAL->setEnabled(false);
    }
}

// Hides the action buttons first and then shows those of the current mode, so nothing of the mode
// before stays on screen.
void CadastroSrs::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtSair, BtSalvar, BtExcluir, BtAlterar, BTLIBERAR, BTBLOQUEAR})
        b->hide();
    btajuda->show();
    BtSair->show();
    BTCANCELAR->setVisible(LBLPROCESSO != modo::INICIAR);
    if (LBLPROCESSO == modo::ALTERAR) {
        BtSalvar->show();
    } else if (LBLPROCESSO == modo::SEL) {
        // With a row selected, the step decides the action: the maintenance step offers change and
        // delete, the other two only block or release.
        if (PSE == D.passoManter) {
            BtAlterar->show();
            BtExcluir->show();
        } else if (PSE == D.passoBloquear) {
            BTBLOQUEAR->show();
        } else if (PSE == D.passoLiberar) {
            BTLIBERAR->show();
        }
    }
}

// Starts from everything hidden and shows the frames of the current mode. LBLPROCESSO must already
// hold the new mode, since each branch here depends on it.
void CadastroSrs::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, FRAGRID, FRADADOS, GRIDDADOS, FRASTATUS})
        w->hide();
    if (D.tabela.comParte) {
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->hide();
    }
    LBLAJUDA->show();
    // In both modes a row is already picked, so the option frame stays visible but locked while
    // that row is in hand.
    const bool fixo = LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::ALTERAR;
    FRAOPCAO->show();
    FRAOPCAO->setEnabled(!fixo);
    if (LBLPROCESSO == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        GRIDDADOS->show();
        guardarProc(D.proc.AJUSTAR_GRID, D.nomeAjustar, [this] { AJUSTAR_GRID(); });
    } else if (LBLPROCESSO == modo::INCLUIR) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR "
                                         "PARA CANCELAR A OPERAÇÃO"));
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        // Only a marker for the user: the insert in GRAVAR does not read this label, and the
        // server numbers the row.
        LBLCODIGO->setText(QStringLiteral("NOVO"));
        if (D.tabela.comParte) {
            FRARAZAOSOCIAL->show();
            // Shown once a party is chosen, and then clicked to choose again.
            FRAMOSTRARRS->setEnabled(true);
            // Under this procedure's own guard: the kind list has just been emptied.
            CMBTIPORAZAO_Click();
            // Back from another step with a party chosen: the party the save
            // will store stays in sight.
            if (!LBLCRS.isEmpty() && !LBLRAZAOSOCIAL->text().isEmpty())
                mostrarParteEscolhida();
        }
        TXTNOME->setFocus();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        // The search frame stands where the help line is.
        LBLAJUDA->hide();
        FRAGRID->show();
        GRIDDADOS->show();
        CMBOPCAO->show();
        guardarProc(D.proc.AJUSTAR_GRID, D.nomeAjustar, [this] { AJUSTAR_GRID(); });
        guardarProc(D.proc.CMBOPCAO_Click, QStringLiteral("CmbOpcao_Click"), [this] { CMBOPCAO_Click(); });
        TXTPESQUISA->setFocus();
    } else if (fixo) {
        FRADADOS->show();
        // The same frame serves both modes: locked for looking in SEL, open for typing in ALTERAR.
        FRADADOS->setEnabled(LBLPROCESSO == modo::ALTERAR);
        if (LBLPROCESSO == modo::SEL) {
            FRASTATUS->show();
        } else {
            LBLAJUDA->setText(QStringLiteral("VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O "
                                             "PROCESSO OU CANCELAR PARA CANCELAR TODO O PROCESSO"));
        }
        if (D.tabela.comParte) {
            // The party of a stored partner is shown, never changed.
            FRAMOSTRARRS->show();
            FRAMOSTRARRS->setEnabled(false);
        }
    }
}

void CadastroSrs::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // Hidden first, so that an option other than the direct one leaves no search frame; the direct
    // one shows it again with the earlier search text cleared.
    FRAGRID->hide();
    if (CMBOPCAO->currentText() == kDiretoGrid) {
        FRAGRID->show();
        FRAGRID->limpar();
    }
}

void CadastroSrs::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

// ---- list ---------------------------------------------------------------------

void CadastroSrs::AJUSTAR_GRID()
{
    GRIDDADOS->definirCabecalhos(D.colunas);
}

// Lists the rows the current step can act on. The pattern stays unset unless the direct option is
// chosen, and listarSrs then returns every live row of the status.
void CadastroSrs::CARREGAR_GRID()
{
    guardarProc(D.proc.AJUSTAR_GRID, D.nomeAjustar, [this] { AJUSTAR_GRID(); });
    std::optional<QString> padrao;
    if (CMBOPCAO->currentText() == kDiretoGrid)
        // A typed "%" keeps its wildcard meaning; the text is bound all the same.
        padrao = db::padraoLikeComCuringas(FRAGRID->texto(), FRAGRID->casamento());
    const QString ordem = CMBORDENAR->currentText();
    // The release step lists blocked rows and every other step active ones. With 866 for active
    // and 867 for blocked, a row just blocked leaves the blocking list and turns up in the
    // releasing one. Any order text other than CODIGO sorts by name.
    const std::vector<QStringList> linhas =
        listarSrs(D.tabela, PSE == D.passoLiberar ? D.tabela.bloqueado : D.tabela.ativo, padrao,
                  ordem == u"CODIGO" ? OrdemSrs::Codigo : OrdemSrs::Nome);
    if (linhas.empty())
        return;
    // No row limit and no count: every matching row is listed.
    GRIDDADOS->adicionarLinhas(linhas);
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
    GRIDDADOS->show();
    GRIDDADOS->setEnabled(true);
}

void CadastroSrs::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Below 1 there is no record to open, only the heading or no current line.
    if (linha < 1)
        return;
    // listarSrs puts the key in the first column. It goes into LBLCODIGO before the mode changes,
    // because MOSTRAR_DADOS reads the row by that label.
    LBLCODIGO->setText(GRIDDADOS->texto(linha, 0));
    reiniciarEm(modo::SEL);
}

// ---- one row ------------------------------------------------------------------

void CadastroSrs::MOSTRAR_DADOS()
{
    const std::optional<RegistroSrs> r = lerSrs(D.tabela, LBLCODIGO->text());
    if (!r) {
        // A row deleted elsewhere after the list was read: nothing of the row
        // shown before stays under the code picked, its status least of all.
        const QString codigo = LBLCODIGO->text();
        LIMPAR_CAMPOS();
        LBLCODIGO->setText(codigo);
        LBLSPS->clear();
        LBLSTATUS->clear();
        if (D.tabela.comParte) {
            LBLTIPORS->clear();
            CMBTIPORAZAO->setCurrentIndex(-1);
        }
        return;
    }
    LBLCODIGO->setText(r->chave);
    TXTNOME->setText(r->nome);
    if (D.tabela.comParte) {
        LBLIDtRS = r->IDtRS;
        LBLTIPORS->setText(r->IDtRS.isEmpty() ? QString() : r->TIPO_RS);
        // findText gives -1 for a type that is not listed, which leaves the combo with nothing
        // selected; the label still shows the stored type.
        CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(LBLTIPORS->text()));
        LBLCRS = r->CRS;
        LBLRAZAOSOCIAL->setText(r->CRS.isEmpty() ? QString() : r->RAZAO_SOCIAL);
        CMBRAZAOSOCIAL->setCurrentIndex(CMBRAZAOSOCIAL->findText(LBLRAZAOSOCIAL->text()));
        ajustarFonteRazao();
    }
    // A phone stored as NULL is shown as the empty mask.
    MSKTELEFONE->setText(r->FONE.value_or(ui::mascara::FONE.toString()));
    TXTSITE->setText(r->SITE);
    TXTEMAIL->setText(r->EMAIL);
    TXTCONTATOPRINCIPAL->setText(r->CONTATO);
    LBLSPS->setText(r->SPS);
    LBLSTATUS->setText(r->SPS.isEmpty() ? QString() : r->STATUS);
}

// A malformed address is wiped at once. When a row is being changed its own key is passed along,
// or its unchanged e-mail would be reported as already used.
void CadastroSrs::TXTEMAIL_LostFocus()
{
    const QString email = TXTEMAIL->text();
    if (!texto::CONSISTIR_EMAIL(email)) {
        TXTEMAIL->clear();
        return;
    }
    // Advice only: the address stays and a save stores it.
    if (emailJaUsado(D.tabela, email, LBLPROCESSO == modo::ALTERAR ? LBLCODIGO->text() : QString()))
        ui::MSG(D.mensagemEmail, QString(), this);
}

std::optional<ui::Inconsistencia> CadastroSrs::CONSISTE()
{
    // Only these two modes write the name. Blocking, releasing and deleting start from SEL and
    // have nothing typed to check.
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return std::nullopt;
    // A name of blanks is no name either.
    if (TXTNOME->text().trimmed().isEmpty()) {
        ui::Mensagens::atual().mostrar(this, D.mensagemNome, D.tituloNome, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        // The message has already been shown, so the result only carries the field at fault.
        return ui::Inconsistencia::jaMostrada(TXTNOME);
    }
    // The partner's party is checked inside the insert, under the party's lock.
    return std::nullopt;
}

// Sets the status GRAVAR will use, by step. The maintenance step gets the active code too, but
// alterarSrs takes no status, so a change of data leaves the stored one alone.
void CadastroSrs::ATUALIZAR_STATUS_ARVENTIS()
{
    if (PSE == D.tabela.passoIncluir || PSE == D.passoManter || PSE == D.passoLiberar)
        LBLSPS_NEW = QString::number(D.tabela.ativo);
    else if (PSE == D.passoBloquear)
        LBLSPS_NEW = QString::number(D.tabela.bloqueado);
}

// Gathers the texts untrimmed, as typed. The two party codes are filled for partners only and stay
// empty otherwise.
DadosSrs CadastroSrs::dadosDaTela() const
{
    DadosSrs d;
    d.nome = TXTNOME->text();
    d.fone = MSKTELEFONE->text();
    d.site = TXTSITE->text();
    d.email = TXTEMAIL->text();
    d.contato = TXTCONTATOPRINCIPAL->text();
    if (D.tabela.comParte) {
        d.CRS = LBLCRS;
        d.IDtRS = LBLIDtRS;
    }
    return d;
}

// Writes by step: insert, status only, or data. The result tells sequenciaGravar whether to leave
// the form.
bool CadastroSrs::GRAVAR()
{
    if (PSE == D.tabela.passoIncluir) {
        const db::ComAviso<qint64> r = incluirSrs(D.tabela, dadosDaTela(), LBLSPS_NEW.toInt(), sessao().CUS,
                                                  sessao().data);
        ui::mostrarAviso(r.aviso, this);
        // A refused insert, such as a party that already has a live partner, returns false, so the
        // form keeps what was typed.
        return !r.aviso;
    }
    db::Verificacao v;
    if (PSE == D.passoBloquear || PSE == D.passoLiberar)
        v = definirStatusSrs(D.tabela, LBLCODIGO->text(), LBLSPS_NEW.toInt());
    else
        v = alterarSrs(D.tabela, LBLCODIGO->text(), dadosDaTela());
    // A row another workstation deleted meanwhile: told, and the screen starts again.
    ui::aceitar(v, this);
    return true;
}

// The order matters: the check stops a bad form before anything is written, and the status is
// worked out before GRAVAR reads it.
void CadastroSrs::sequenciaGravar()
{
    if (!consistir())
        return;
    guardarEm(ui::Etiqueta(QStringLiteral("999999")), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"),
              [this] { ATUALIZAR_STATUS_ARVENTIS(); });
    // Starts false, so a save that fails before returning does not count as done and the form is
    // not reset.
    bool concluido = false;
    guardarProc(D.proc.GRAVAR, D.nomeGravar, [this, &concluido] { concluido = GRAVAR(); });
    if (concluido)
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BTCancelar_Click"), [this] { BtCancelar_Click(); });
}

void CadastroSrs::BTSALVAR_Click()
{
    sequenciaGravar();
}

void CadastroSrs::BtExcluir_Click()
{
    if (ui::PERGUNTAR(D.perguntaExclusao, QStringLiteral("ATENÇÃO !"), this))
        ui::aceitar(excluirSrs(D.tabela, LBLCODIGO->text()), this);
    // Runs whether the user agreed or declined, so either answer leaves the selected row.
    guardar(ui::proc::BtCancelar_Click, QStringLiteral("BTCancelar_Click"), [this] { BtCancelar_Click(); });
}

} // namespace arv::cadastros
