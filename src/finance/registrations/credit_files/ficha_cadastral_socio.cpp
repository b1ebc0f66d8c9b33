#include "finance/registrations/credit_files/ficha_cadastral.h"

#include "parties/registries/bloco_endereco.h"
#include "parties/registries/cadastro_razao_dados.h"
#include "parties/registries/classe_pessoa.h"

#include "core/text/documentos.h"
#include "core/text/numero_texto.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::cadastros {

namespace {

const QString kTitulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
const QString &kIsento = partes::indicadorIsento();

const QStringList &kIndicadores = partes::indicadoresIe();

// Brings forward every tab page that holds the control, so the field the user
// has to mend can be seen.
void trazerAFrente(QWidget *controle)
{
    // A tab set's pages sit in its stack: the page is the one that holds the control.
    for (QWidget *w = controle ? controle->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i) == controle || abas->widget(i)->isAncestorOf(controle))
                    abas->setCurrentIndex(i);
}

} // namespace

// ---- Class and indicator ----------------------------------------------------------

void FichaCadastral::CmbClasse_Click()
{
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty())
        return;
    LBLMindIE->show();
    CMBINDICADORIE->show();
    MSKCPF->setText(ui::mascara::CPF.toString());
    partes::mostrarDocumentosDaClasse({LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG, MSKCNPJ, TXTIE, OPTIE, OPTISENTO}, classe);
    CMBINDICADORIE->setEnabled(true);
    // The document of the class heads the window's tab order: the CPF of a
    // person, the indicator of a legal entity.
    if (classe == u"PESSOA FISICA") {
        ui::primeiroNaTabulacao(MSKCPF);
        mostrarTextoCombo(CMBINDICADORIE, kIsento);
        guardar(D.proc.CMBINDICADORIE_Click, QStringLiteral("CMBINDICADORIE_Click"), [this] { CMBINDICADORIE_Click(); });
        CMBINDICADORIE->setEnabled(false);
    } else if (classe == u"PESSOA JURIDICA") {
        CMBINDICADORIE->clear();
        CMBINDICADORIE->addItems(kIndicadores);
        CMBINDICADORIE->setCurrentIndex(-1);
        // No indicator is chosen, so none is kept: a person's "2" left behind would
        // pass the check and be stored for a company that never chose it.
        LBLCODIDIE.clear();
        ui::primeiroNaTabulacao(CMBINDICADORIE);
    }
}

void FichaCadastral::CMBINDICADORIE_Click()
{
    const QString texto = CMBINDICADORIE->currentText();
    if (texto.isEmpty())
        return;
    if (const QString codigo = partes::codigoIndicadorIe(texto); !codigo.isEmpty())
        LBLCODIDIE = codigo;
    if (CMBCLASSE->currentText() == u"PESSOA FISICA")
        MSKCPF->setFocus();
    else
        MSKCNPJ->setFocus();
}

// ---- Display ----------------------------------------------------------------------

void FichaCadastral::MOSTRAR_SOCIO()
{
    bool ok = false;
    const qint32 chave = LBLCRSocio.toInt(&ok);
    // Never without a partner key: an empty key names no partner.
    if (!ok)
        return;
    // A partner gone meanwhile shows nothing; its reference lists are read all the same.
    if (const std::optional<db::Linha> lido = lerSocio(D.ficha, chave)) {
        exibirSocio(*lido);
        if (D.ficha == Ficha::Empresa)
            exibirEmpresaDoSocio(chave);
    }
    carregarReferenciasDoSocio();
}

void FichaCadastral::exibirSocio(const db::Linha &a)
{
    TXTNOMECLIENTE->setText(a.texto(u"NOME_SOCIO"));
    const QString classe = a.texto(u"CLASSE");
    if (classe != u"F" && classe != u"J") {
        // No class, or one naming no document kind: no documents and no class, so
        // the partner shown before leaves neither in sight nor for a save.
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
            w->hide();
        CMBCLASSE->setCurrentIndex(-1);
    } else if (classe == u"F") {
        mostrarTextoCombo(CMBINDICADORIE, kIsento);
        LBLCODIDIE = QStringLiteral("2");
        mostrarTextoCombo(CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        LBLMCPFCNPJ->setText(QStringLiteral("CPF:"));
        LBLMRGIE->setText(QStringLiteral("R.G.:"));
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG})
            w->show();
        MSKCNPJ->hide();
        TXTIE->hide();
    } else if (classe == u"J") {
        mostrarTextoCombo(CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
        LBLMRGIE->setText(QStringLiteral("I.ESTADUAL:"));
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE})
            w->show();
        MSKCPF->hide();
        TXTRG->hide();
    }
    if (a.nulo(u"indIEDest")) {
        CMBINDICADORIE->setCurrentIndex(-1);
        LBLCODIDIE.clear();
    } else {
        LBLCODIDIE = a.texto(u"indIEDest");
        CMBINDICADORIE->show();
        const int i = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")}.indexOf(LBLCODIDIE);
        if (i >= 0)
            mostrarTextoCombo(CMBINDICADORIE, kIndicadores.at(i));
    }
    // Each kind's documents come from this partner's row; the other kind's boxes are
    // emptied, so a class changed afterwards finds none of the earlier partner's.
    if (classe == u"J") {
        OPTISENTO->show();
        OPTIE->show();
        MSKCNPJ->setText(a.texto(u"CNPJ").isEmpty() ? ui::mascara::CNPJ.toString() : a.texto(u"CNPJ"));
        TXTIE->setText(a.texto(u"IE"));
        (a.texto(u"IE") == u"ISENTO" ? OPTISENTO : OPTIE)->setChecked(true);
        MSKCPF->setText(ui::mascara::CPF.toString());
        TXTRG->clear();
    } else {
        OPTISENTO->hide();
        OPTIE->hide();
        MSKCPF->setText(a.texto(u"CPF").isEmpty() ? ui::mascara::CPF.toString() : a.texto(u"CPF"));
        TXTRG->setText(a.texto(u"RG"));
        MSKCNPJ->setText(ui::mascara::CNPJ.toString());
        TXTIE->clear();
    }

    partes::RazaoLida r;
    r.CEP = a.texto(u"CEP");
    r.d.IDcep = a.texto(u"IDcep");
    r.cPAIS = a.texto(u"cPAIS");
    r.PAIS = a.texto(u"PAIS");
    r.cUF = a.texto(u"cUF");
    r.UF = a.texto(u"UF");
    r.ESTADO = a.texto(u"ESTADO");
    r.cMun = a.texto(u"cMun");
    r.CIDADE = a.texto(u"CIDADE");
    r.cBAIRRO = a.texto(u"cBAIRRO");
    r.BAIRRO = a.texto(u"BAIRRO");
    r.REGIAO = a.texto(u"REGIAO");
    r.CLG = a.texto(u"CLG");
    r.ENDERECO = a.texto(u"ENDERECO");
    r.LOGRADOURO = a.texto(u"LOGRADOURO");
    r.d.NUMERO = a.texto(u"NUMERO");
    r.d.CCE = a.texto(u"CCE");
    r.NOME_CCE = a.texto(u"NOME_CCE");
    r.d.COMPLEMENTO = a.texto(u"COMPLEMENTO");
    if (ENDERECO->CMBCOMPLEMENTO->findText(r.NOME_CCE) < 0 && !r.NOME_CCE.isEmpty())
        ENDERECO->CMBCOMPLEMENTO->addItem(r.NOME_CCE, r.d.CCE.toLongLong());
    ENDERECO->exibir(r);
    // A stored complement is shown, whatever kind it stands under.
    if (!r.d.COMPLEMENTO.isEmpty())
        ENDERECO->TXTCOMPLEMENTO->show();

    MSKTELEFONE->setText(a.nulo(u"TELEFONE") ? ui::mascara::FONE.toString() : a.texto(u"TELEFONE"));
    TXTCELULAR->setText(a.texto(u"CELULAR"));
    TXTEMail->setText(a.texto(u"EMAIL"));
    const std::optional<texto::Taxa> parte = a.taxa(u"PartSoc");
    TXTPARTEP->setText(parte ? textoParticipacao(*parte) : QString());
    const std::optional<texto::Dinheiro> capital = a.dinheiro(u"vCAPSOCIAL");
    TXTCAPITAL->setText(capital ? capital->formatar() : QString());
    if (a.nulo(u"OC_EP"))
        CMBOCCARGO->setCurrentIndex(-1);
    else
        mostrarTextoCombo(CMBOCCARGO, a.texto(u"OC_EP") == u"S" ? QStringLiteral("SIM") : QStringLiteral("NÃO"));

}

void FichaCadastral::carregarReferenciasDoSocio()
{
    // The partner's references: the kind chosen in its maintenance (and the
    // company's consultation), every kind where the owner is consulted.
    const qint32 p = PSE.value_or(0);
    const bool consulta = D.ficha == Ficha::Cliente ? (p == 68 || p == 69) : (p == 2244 || p == 2245);
    const bool doTipo = D.ficha == Ficha::Cliente ? p == 1017 : (p == 2247 || p == 2248);
    if (consulta) {
        carregarListas(LadoReferencia::Socio);
    } else if (doTipo) {
        if (PainelReferencia *r = painelReferencia(LadoReferencia::Socio, CMBOPCAO->currentText()))
            guardar(etiqueta(r->d->procCarregar), r->d->nomeCarregar.toString(), [this, r] { carregarLista(*r); });
    }
}

void FichaCadastral::exibirEmpresaDoSocio(qint32 chave)
{
    // The header shows the company the partner is tied to: the open company when
    // it is one of them. The company code the writers use stays the open company's.
    bool aberta = false;
    const qint32 dono = LBLCRS.toInt(&aberta);
    const std::optional<qint32> empresa = empresaDoSocio(chave, aberta ? std::optional<qint32>(dono) : std::nullopt);
    const std::optional<db::Linha> e = empresa ? lerParte(Ficha::Empresa, *empresa, true) : std::nullopt;
    if (!e) {
        // No company behind the partner: the header empties, its type and captions stay.
        for (QLabel *l : {LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE, LBLTELEFONE,
                          LBLUFDESTINO, LBLEMAIL, LBLddd, LBLCEP, LBLCLASSE, LBLIERG, LBLCNPJCPF,
                          LBLCONTATO_PRINCIPAL})
            l->clear();
        return;
    }
    const bool documentosVisiveis = !LBLIERG->isHidden();
    exibirParte(*e);
    const QString classe = e->texto(u"CLASSE");
    if (e->nulo(u"CLASSE")) {
        // A company without class empties its documents; they stay where they were.
        LBLIERG->setVisible(documentosVisiveis);
        LBLCNPJCPF->setVisible(documentosVisiveis);
        LBLIERG->clear();
        LBLCNPJCPF->clear();
    } else if (classe == u"J" || classe == u"F") {
        LBLMOSTRACPF->setText(classe == u"J" ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        LBLMOSTRARG->setText(classe == u"J" ? QStringLiteral("IE") : QStringLiteral("RG"));
    }
}

// ---- Field rules --------------------------------------------------------------------

void FichaCadastral::MSKCNPJ_LostFocus()
{
    // A number typed only in part is refused, though the zeros taken for its
    // untyped places may agree with the check digits.
    if (MSKCNPJ->text() == ui::mascara::CNPJ || (MSKCNPJ->completa() && texto::cnpjValido(MSKCNPJ->text())))
        return;
    ui::MSG(QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                           "VERIFIQUE O NUMERO INFORMADO"),
            QString(), this);
    MSKCNPJ->setText(ui::mascara::CNPJ.toString());
    MSKCNPJ->setFocus();
}

void FichaCadastral::MSKCPF_LostFocus()
{
    if (MSKCPF->text() == ui::mascara::CPF || (MSKCPF->completa() && texto::cpfValido(MSKCPF->text())))
        return;
    ui::MSG(QStringLiteral("O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                           "VERIFIQUE O NUMERO INFORMADO"),
            QString(), this);
    MSKCPF->setText(ui::mascara::CPF.toString());
    MSKCPF->setFocus();
}

void FichaCadastral::TXTIE_LostFocus()
{
    if (CMBCLASSE->currentText() != u"PESSOA JURIDICA" || ENDERECO->LBLUF->text().isEmpty()
        || ENDERECO->LBLCMUN->text().isEmpty() || TXTIE->text().isEmpty())
        return;
    QString ie = TXTIE->text();
    if (ui::CONSISTIR_INSCRICAO_ESTADUAL(ENDERECO->LBLUF->text(), ie, ENDERECO->LBLCMUN->text().toInt()))
        return;
    ui::MSG(QStringLiteral("INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
            QString(), this);
    TXTIE->setFocus();
}

// ---- Checks and save ----------------------------------------------------------------

std::optional<ui::Inconsistencia> FichaCadastral::falha(const QString &texto, QWidget *controle, int aba,
                                                        bool comTitulo) const
{
    if (aba >= 0)
        TABGERAL->setCurrentIndex(aba);
    // The partner's fields stand on their own page: it comes forward with the field.
    trazerAFrente(controle);
    if (!texto.isEmpty()) {
        auto *eu = const_cast<FichaCadastral *>(this);
        if (comTitulo)
            ui::Mensagens::atual().mostrar(eu, texto, kTitulo, ui::Mensagens::Icone::Informacao,
                                           ui::Mensagens::Botoes::Ok);
        else
            ui::MSG(texto, QString(), eu);
    }
    return ui::Inconsistencia::jaMostrada(controle);
}

std::optional<ui::Inconsistencia> FichaCadastral::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::INCLUIR && LBLPROCESSO != ui::modo::ALTERAR)
        return std::nullopt;
    if (!passoSocio()) {
        // A reference: the required boxes of its kind; the same reference kept
        // already is refused by the save itself, inside its transaction.
        if (PainelReferencia *r = painelAtual())
            return consistirReferencia(*r);
        return std::nullopt;
    }
    const auto titulada = [this](const QString &t, QWidget *c, int aba) { return falha(t, c, aba, true); };
    const auto simples = [this](const QString &t, QWidget *c, int aba) { return falha(t, c, aba, false); };
    if (TXTNOMECLIENTE->text().isEmpty())
        return titulada(QStringLiteral("É Obrigatório Informar o Nome do Socio !"), TXTNOMECLIENTE, 0);
    if (CMBCLASSE->currentText().isEmpty())
        return simples(D.classeFaltando, CMBCLASSE, 0);
    if (CMBCLASSE->currentText() == u"PESSOA JURIDICA") {
        if (MSKCNPJ->text() == ui::mascara::CNPJ)
            return simples(QStringLiteral("POR FAVOR INFORMAR O CNPJ"), MSKCNPJ, 0);
        if (!texto::cnpjValido(MSKCNPJ->text()))
            return simples(QString(), MSKCNPJ, 0);
        if (TXTIE->text().isEmpty())
            return simples(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"), TXTIE, 0);
    } else {
        if (MSKCPF->text() == ui::mascara::CPF)
            return simples(QStringLiteral("POR FAVOR INFORMAR O CPF"), MSKCPF, 0);
        if (!texto::cpfValido(MSKCPF->text()))
            return simples(QString(), MSKCPF, 0);
        if (TXTRG->text().isEmpty())
            return simples(QStringLiteral("POR FAVOR INFORMAR O NUMERO DO RG"), TXTRG, 0);
    }
    if (LBLCODIDIE.isEmpty())
        return simples(QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE"), CMBINDICADORIE, -1);
    if (CMBOCCARGO->currentText().isEmpty())
        return titulada(QStringLiteral("É Obrigatório Informar Se O Socio Ocupa ou Não Cargo na Empresa !"), CMBOCCARGO,
                        0);
    if (TXTPARTEP->text().isEmpty())
        return titulada(QStringLiteral("É Obrigatório Informar a Participação Societaria Do Socio !"), TXTPARTEP, 0);
    // Share and capital are read by the one Brazilian number reader: a text that is
    // none is refused here, never stored as something else; a capital past the cent
    // is a number, kept to the cent as its column holds it.
    const std::optional<texto::Taxa> parte = texto::Taxa::doBrasil(TXTPARTEP->text());
    if (!parte)
        return titulada(QStringLiteral("A PARTICIPAÇÃO SOCIETARIA INFORMADA NÃO É UM NUMERO VALIDO !"), TXTPARTEP, 0);
    // A pasted minus (the keys let no sign in) gives no share.
    if (*parte < texto::Taxa())
        return titulada(QStringLiteral("É Obrigatório Informar a Participação Societaria Do Socio !"), TXTPARTEP, 0);
    if (*parte > texto::Taxa::deInteiro(100))
        return titulada(QStringLiteral("A PARTICIPAÇÃO SOCIETARIA NÃO PODE SER MAIOR QUE 100 !"), TXTPARTEP, 0);
    // A negative capital (a pasted or typed minus) is no capital given; a third
    // decimal is rounded to the cent.
    const std::optional<texto::Dinheiro> capital =
        texto::Dinheiro::doBrasil(TXTCAPITAL->text(), texto::Arredondamento::MetadeParaCima);
    if (TXTCAPITAL->text().isEmpty() || (capital && *capital < texto::Dinheiro()))
        return titulada(QStringLiteral("É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO !"), TXTCAPITAL, 0);
    if (!capital)
        return titulada(QStringLiteral("O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"), TXTCAPITAL, 0);
    if (!texto::cabeNaColuna(*capital))
        return titulada(texto::mensagemValorMaiorQuePermitido(), TXTCAPITAL, 0);
    // A code typed over the one found, without Enter, is not the row held.
    if (ENDERECO->LBLIDcep.isEmpty() || !ENDERECO->cepConfere())
        return titulada(D.cepFaltando, ENDERECO->MSKCEP, -1);
    if (ENDERECO->TXTNUMERO->text().isEmpty())
        return titulada(D.numeroFaltando, ENDERECO->TXTNUMERO, -1);
    if (ENDERECO->CMBCOMPLEMENTO->currentText().isEmpty() || ENDERECO->LBLCCE.isEmpty())
        return titulada(QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"),
                        ENDERECO->CMBCOMPLEMENTO, 1);
    // Every kind but the one for no complement needs its text (the kind is told by
    // its name: its code differs between installations).
    if (ENDERECO->CMBCOMPLEMENTO->currentText() != partes::BlocoEndereco::semComplemento()
        && ENDERECO->TXTCOMPLEMENTO->text().isEmpty())
        return titulada(QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + ENDERECO->CMBCOMPLEMENTO->currentText()
                            + QStringLiteral("!!!!"),
                        ENDERECO->TXTCOMPLEMENTO, 1);
    // The same document on another partner of this client or company is refused
    // by the save itself, inside its transaction.
    return std::nullopt;
}

SocioFicha FichaCadastral::socioDaTela() const
{
    SocioFicha s;
    s.CRSocio = LBLCRSocio;
    s.dono = LBLCRS;
    s.nome = TXTNOMECLIENTE->text();
    s.IDcep = ENDERECO->LBLIDcep;
    s.numero = ENDERECO->TXTNUMERO->text();
    s.complemento = ENDERECO->TXTCOMPLEMENTO->text();
    s.CCE = ENDERECO->LBLCCE;
    s.classe = CMBCLASSE->currentText();
    s.cnpj = MSKCNPJ->text();
    s.cpf = MSKCPF->text();
    s.ie = TXTIE->text();
    s.rg = TXTRG->text();
    s.indIEDest = LBLCODIDIE;
    s.telefone = MSKTELEFONE->text();
    s.celular = TXTCELULAR->text();
    s.email = TXTEMail->text();
    s.partSoc = texto::Taxa::doBrasil(TXTPARTEP->text());
    s.capital = texto::Dinheiro::doBrasil(TXTCAPITAL->text(), texto::Arredondamento::MetadeParaCima);
    s.ocupaCargo = CMBOCCARGO->currentText() == u"SIM";
    return s;
}

void FichaCadastral::BTSALVAR_Click()
{
    if (!consistir())
        return;
    if ((LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR) && passoSocio()) {
        bool gravado = false;
        guardar(D.proc.GRAVAR_SOCIO, D.nomeGravar, [this, &gravado] {
            const bool inclusao = PSE.value_or(0) == D.passoNovoSocio;
            const db::ComAviso<qint32> r =
                gravarSocio(D.ficha, socioDaTela(), inclusao, sessao().CUS, sessao().data);
            if (r.aviso) {
                ui::mostrarAviso(r.aviso, this);
                return;
            }
            if (r.valor == 0) {
                // Another workstation deleted the postal code since it was chosen.
                ENDERECO->cepNaoLocalizado();
                return;
            }
            LBLCRSocio = QString::number(r.valor);
            gravado = true;
        });
        // A refused partner (already registered, or gone meanwhile) keeps the screen as it is.
        if (!gravado)
            return;
    } else if (LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR) {
        // A kind this file does not keep there writes nothing.
        if (PainelReferencia *r = painelAtual(); r && !gravarReferenciaDaTela(*r))
            return;
    }
    reiniciarEm(ui::modo::INICIAR);
}

bool FichaCadastral::perguntarExclusao(const QString &pergunta)
{
    // Yes and No under "ATENÇÃO !", with no icon.
    return ui::Mensagens::atual().mostrar(this, pergunta, QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                          ui::Mensagens::Botoes::SimNao)
           == ui::Mensagens::Resposta::Sim;
}

void FichaCadastral::BtExcluir_Click()
{
    const qint32 p = PSE.value_or(0);
    const PainelReferencia *dono = painelReferencia(LadoReferencia::Dono, u"2-BANCARIA");
    const PainelReferencia *socio = painelReferencia(LadoReferencia::Socio, u"2-BANCARIA");
    if (p == D.passoManterSocio) {
        if (!perguntarExclusao(QStringLiteral("Deseja Realmente Excluir esse SOCIO ?")))
            return;
        // A company partner leaves the register: every company's list loses it, its ties stay.
        // One deleted meanwhile is told, and the screen starts over all the same.
        const db::Verificacao v =
            D.ficha == Ficha::Cliente ? excluirSocioCliente(LBLCRSocio) : excluirSocioEmpresa(LBLCRSocio);
        if (!v)
            ui::mostrarAviso(v.aviso, this);
    } else if (p == dono->d->passoManter) {
        if (!excluirReferenciaDaTela(LadoReferencia::Dono, QStringLiteral("Deseja Realmente Excluir essa Referencia ?")))
            return;
    } else if (p == socio->d->passoManter) {
        if (!excluirReferenciaDaTela(LadoReferencia::Socio,
                                     QStringLiteral("Deseja Realmente Excluir essa Referencia Do Socio ?")))
            return;
    }
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::cadastros
