// The service-provider screen's rules: keys, the checks on leaving a box, the
// validation, the save and the search by a criterion.
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"

#include "core/db/configuracao.h"
#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/records/guardas.h"
#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::cadastros {

namespace {

// CONSISTE compares this with the class box's text by exact equality, so it must keep the spelling
// of the list entry, without the accent.
const QString kFisica = QStringLiteral("PESSOA FISICA");

// The tags of this screen's own procedures.
enum Proc {
    // The enumerators bear the same names as methods of the class, so inside a member function
    // they need the Proc:: prefix: the bare name would find the method first.
    CMBATIVIDADE_Click = 15,
    CMBATUACAO_Click = 16,
    CMBCADASTRO_Click = 18,
    CmbClasse_Click = 19,
    CMBINDICADORIE_Click = 34,
    CMBPESQUISA_Click = 37,
    TXTETIQUETA_LostFocus = 59,
    TXTFANTASIA_LostFocus = 61,
    MSKCPF_LostFocus = 62,
};

} // namespace

// Ties this screen's own boxes to their handlers. Each handler is handed over with its tag and its
// name, and the two must stay paired when one is added or renamed.
void SIS_FRMCADASTRO_PSSERVICO::ligarProprias()
{
    // The cast gives the three pointers one type; without it the braced list has no common element
    // type and the loop does not compile.
    for (QLineEdit *c : {TXTETIQUETA, TXTRG, static_cast<QLineEdit *>(MSKCPF)})
        ui::filtros::maiusculas(c);
    aoEscolher(CMBCADASTRO, Proc::CMBCADASTRO_Click, QStringLiteral("CMBCADASTRO_Click"), [this] { CMBCADASTRO_Click(); });
    aoEscolher(CMBCLASSE, Proc::CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
    aoEscolher(CMBINDICADORIE, Proc::CMBINDICADORIE_Click, QStringLiteral("CMBINDICADORIE_Click"),
               [this] { CMBINDICADORIE_Click(); });
    aoEscolher(CMBATUACAO, Proc::CMBATUACAO_Click, QStringLiteral("CMBATUACAO_Click"), [this] { CMBATUACAO_Click(); });
    aoEscolher(CMBATIVIDADE, Proc::CMBATIVIDADE_Click, QStringLiteral("CMBATIVIDADE_Click"),
               [this] { CMBATIVIDADE_Click(); });
    aoEscolher(CMBPESQUISA, Proc::CMBPESQUISA_Click, QStringLiteral("CMBPESQUISA_Click"), [this] { CMBPESQUISA_Click(); });

    // Keys: the trade name goes on to the label, the label to the class, the
    // e-mail to the next box of its tab.
    ui::filtros::enterExecuta(TXTFANTASIA, [this] { TXTETIQUETA->setFocus(); });
    ui::filtros::enterExecuta(TXTETIQUETA, [this] { CMBCLASSE->setFocus(); });
    ui::filtros::enterExecuta(TXTEMAIL, [this] { TXTCONTATOPRINCIPAL->setFocus(); });
    ui::filtros::somenteDigitos(MSKCPF);
    ui::filtros::somenteDigitos(MSKNIVER);
    // The refusal of the dot in eventFilter works through this installation: an object's events
    // reach the filter only if it was installed on that object.
    TXTETIQUETA->installEventFilter(this);
    aplicarListasSemDigitacao();

    // Leaving a box checks it.
    aoSair(MSKCPF, Proc::MSKCPF_LostFocus, QStringLiteral("MSKCPF_LostFocus"), [this] { MSKCPF_LostFocus(); });
    aoSair(TXTETIQUETA, Proc::TXTETIQUETA_LostFocus, QStringLiteral("TXTETIQUETA_LostFocus"),
           [this] { TXTETIQUETA_LostFocus(); });
    aoSair(TXTFANTASIA, Proc::TXTFANTASIA_LostFocus, QStringLiteral("TXTFANTASIA_LostFocus"),
           [this] { TXTFANTASIA_LostFocus(); });

    // "OUTROS" starts on the postal code.
    connect(CMBOPCAO, &QComboBox::activated, this, [this] {
        if (CMBOPCAO->currentText() != u"OUTROS")
            return;
        // If the list has no "CEP" entry, findText gives -1, the box is left without a choice and
        // CMBSELPESQUISA_Click returns at once on the empty text.
        CMBSELPESQUISA->setCurrentIndex(CMBSELPESQUISA->findText(QStringLiteral("CEP")));
        // Setting the index from code does not emit activated, the signal of a user's choice, so
        // the handler is run here explicitly, under the same kind of guard as the e-mail check.
        guardar(D.proc.CMBSELPESQUISA_Click, QStringLiteral("CMBSELPESQUISA_Click"), [this] { CMBSELPESQUISA_Click(); });
    });
}

// Handles the few events this screen treats differently and hands the rest to the template.
// Returning true swallows the event; returning false lets the box process it but skips the
// template's filter, so the choice between false and the base call matters in each branch.
bool SIS_FRMCADASTRO_PSSERVICO::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        // The test is on the text the key produces, not on its key code, so the dot of the main
        // keyboard and that of the numeric pad are both refused.
        if (objeto == TXTETIQUETA && k->text() == u".")
            return true;
    } else if (ui::eventos::deixadoPeloUsuario(evento)) {
        // This register has no phone or fax check; its e-mail has its own.
        if (objeto == MSKTELEFONE || objeto == MSKFAX)
            return false;
        // The focus event must still reach the box, hence false after the check; going on to the
        // base filter would put the e-mail through the template's handling as well.
        if (objeto == TXTEMAIL) {
            guardar(D.proc.TXTEMAIL_LostFocus, QStringLiteral("TXTEMAIL_LostFocus"), [this] { TXTEMAIL_LostFocus(); });
            return false;
        }
    }
    return CadastroRazao::eventFilter(objeto, evento);
}

// ---- Leaving a box -------------------------------------------------------------------

std::optional<qint64> SIS_FRMCADASTRO_PSSERVICO::provedorEmAlteracao() const
{
    // toLongLong sets ok to false for an empty or non-numeric label. With "41" in LBLCRS the
    // result is 41 while altering, but nothing during an inclusion, when there is no row of its
    // own to leave out.
    bool ok = false;
    const qint64 crs = LBLCRS->text().toLongLong(&ok);
    if (LBLPROCESSO == ui::modo::ALTERAR && ok)
        return crs;
    return std::nullopt;
}

// Common path of the e-mail, label and trade-name checks; coluna names the column to look in. The
// number of the provider being altered goes along, so that its own stored text is not taken for
// another's.
void SIS_FRMCADASTRO_PSSERVICO::avisarOcupado(const QString &coluna, const QString &texto, const QString &aviso)
{
    // Advice only: the text stays and the save goes on.
    if (textoOcupado(coluna, texto, provedorEmAlteracao()))
        avisar(aviso);
}

void SIS_FRMCADASTRO_PSSERVICO::TXTEMAIL_LostFocus()
{
    if (TXTEMAIL->text().isEmpty())
        return;
    // The form is checked before the lookup: a refused address is wiped and the method ends, so
    // only an accepted one is compared with other providers.
    if (!texto::CONSISTIR_EMAIL(TXTEMAIL->text())) {
        TXTEMAIL->clear();
        return;
    }
    avisarOcupado(QStringLiteral("EMAIL"), TXTEMAIL->text(),
                  QStringLiteral("O EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO PRESTADOR DE SERVIÇO"));
}

void SIS_FRMCADASTRO_PSSERVICO::TXTETIQUETA_LostFocus()
{
    // An empty label is looked up too, as it always was.
    avisarOcupado(QStringLiteral("ETIQUETA"), TXTETIQUETA->text(),
                  QStringLiteral("A ETIQUETA DIGITADA JA EXISTE NO CADASTRO PARA OUTRO PRESTADOR DE SERVIÇO"));
}

void SIS_FRMCADASTRO_PSSERVICO::TXTFANTASIA_LostFocus()
{
    if (TXTFANTASIA->text().isEmpty())
        return;
    avisarOcupado(QStringLiteral("FANTASIA"), TXTFANTASIA->text(),
                  QStringLiteral("O NOME FANTASIA DIGITADO JA EXISTE NO CADASTRO PARA OUTRO PRESTADOR DE SERVIÇO"));
}

void SIS_FRMCADASTRO_PSSERVICO::MSKCPF_LostFocus()
{
    conferirCpf(MSKCPF);
}

// ---- Validation and save ---------------------------------------------------------------

std::optional<ui::Inconsistencia> SIS_FRMCADASTRO_PSSERVICO::CONSISTE()
{
    // The flag is a member and keeps its value between saves. Without this reset, one validation
    // that switched it off would also switch it off for the next save.
    conferirDocumento_ = true;
    if (!inserindo() && !mantendo())
        return std::nullopt;
    // The checks run in order and the first failure ends the validation, so the user is told of
    // one problem at a time. An empty result means there is nothing to object to.
    if (auto f = consisteCadastroENomes(QStringLiteral("É Obrigatório Informar o Nome do PSSERVICO !")))
        return f;
    if (TXTETIQUETA->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar A ETIQUETA DO PSSERVICO !"), TXTETIQUETA, 0);
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty())
        return recusaNosDados(QStringLiteral("FAVOR INFORMAR A CLASSE DO PSSERVICO !"), CMBCLASSE);
    // The class chooses the documents asked for: a company needs CNPJ and IE, "PESSOA FISICA"
    // needs CPF and RG, and a class that is neither passes over both branches and the indicator
    // check.
    const bool juridica = classeJuridica(classe);
    // A foreigner's identifier boxes are hidden: none is asked for.
    const bool fisica = classe == kFisica;
    if (juridica) {
        if (auto f = consisteCnpj())
            return f;
        if (TXTIE->text().isEmpty())
            return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"), TXTIE);
    } else if (fisica) {
        if (auto f = consisteCpf())
            return f;
        if (TXTRG->text().isEmpty())
            return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DO RG"), TXTRG);
    }
    // The hidden code is tested rather than the caption in the box, because the code is what
    // dadosPrestador passes on to the save.
    if ((juridica || fisica) && LBLCODIDIE.isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE"), CMBINDICADORIE, QString()};
    if (auto f = consistirEndereco(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO PSSERVICO !"),
                                   QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO PSSERVICO !"), -1))
        return f;

    // The documents. In maintenance they are looked at only when the name changed.
    std::optional<qint64> exceto;
    if (mantendo()) {
        const qint32 crs = LBLCRS->text().toInt();
        if (db::CONSISTIR_RAZAO_SOCIAL(QStringLiteral("PSSERVICO"), TXTNOMECLIENTE->text(), crs) == u"NÃO") {
            // GRAVAR hands this flag to atualizarPrestador, so the update follows the decision
            // taken here. The return also leaves out the document lookup and the IE check below.
            conferirDocumento_ = false;
            return std::nullopt;
        }
        // The provider's own row does not hold its document against it.
        exceto = crs;
    }
    // A provider without a document yields no value and skips the lookup. On an inclusion exceto
    // is empty, so no row is exempt; when provider 41 is altered under a new name, exceto is 41.
    if (const std::optional<DocumentoPrestador> doc = documentoDoPrestador(dadosPrestador())) {
        const QString recusa = documentoOcupado(*doc, exceto);
        if (!recusa.isEmpty()) {
            if (juridica)
                return recusaNosDados(recusa, MSKCNPJ);
            // Only the company case points to a box; here the message goes out with no box to
            // return to.
            return ui::Inconsistencia{recusa, nullptr, QString()};
        }
    }
    // Comes last, so the IE is examined only after the company's CNPJ has been found free.
    if (juridica)
        return consisteIe();
    return std::nullopt;
}

// Reads the screen into one record without changing it. CONSISTE and GRAVAR both use it, so what
// is validated and what is written come from the same boxes; a new stored field has to be added
// here to reach the save.
DadosPrestador SIS_FRMCADASTRO_PSSERVICO::dadosPrestador() const
{
    DadosPrestador d;
    d.CRS = LBLCRS->text();
    d.IDcRS = LBLIDcRS;
    d.IDtRS = LBLIDtRS;
    d.RAZAO_SOCIAL = TXTNOMECLIENTE->text();
    d.FANTASIA = TXTFANTASIA->text();
    d.ETIQUETA = TXTETIQUETA->text();
    d.IDcep = ENDERECO->LBLIDcep;
    d.NUMERO = ENDERECO->TXTNUMERO->text();
    d.COMPLEMENTO = ENDERECO->complementoGravado();
    d.CCE = ENDERECO->LBLCCE;
    d.classe = CMBCLASSE->currentText();
    // An empty mask is no document.
    d.CNPJ = MSKCNPJ->text() == ui::mascara::CNPJ ? QString() : MSKCNPJ->text();
    d.CPF = MSKCPF->text() == ui::mascara::CPF ? QString() : MSKCPF->text();
    d.IE = TXTIE->text();
    d.RG = TXTRG->text();
    d.indIEDest = LBLCODIDIE;
    d.TELEFONE = MSKTELEFONE->text();
    d.FAX = MSKFAX->text();
    d.EMAIL = TXTEMAIL->text();
    d.CONTATO_PRINCIPAL = TXTCONTATOPRINCIPAL->text();
    d.cATCOM = LBLcATCOM;
    d.cATUA = LBLcATUA;
    // An untouched mask leaves DT_NIVER as the record was created, so the bare mask is never
    // parsed as a date.
    if (MSKNIVER->text() != ui::mascara::DATA)
        d.DT_NIVER = texto::lerDataBrasil(MSKNIVER->text());
    return d;
}

// Writes the provider and returns true only when the writer reports Gravado. Each other outcome is
// dealt with here and returns false, leaving LBLCRS as it was.
bool SIS_FRMCADASTRO_PSSERVICO::GRAVAR()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const DadosPrestador d = dadosPrestador();
    GravacaoPrestador g;
    try {
        // Only INCLUIR inserts, with the session's CUS and date; any other mode updates, and the
        // flag left by CONSISTE says whether the document is looked up again.
        g = LBLPROCESSO == ui::modo::INCLUIR ? inserirPrestador(c, d, sessao().CUS, sessao().data)
                                             : atualizarPrestador(c, d, conferirDocumento_);
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the participant writer's own tag.
        guardar(etiqueta(f.procedimento), f.nome, [&f] { throw f; });
        // The lambda above throws the failure again inside the guard, so that it is recorded
        // there; once the guard has absorbed it, the save ends as not done.
        return false;
    }
    switch (g.resultado) {
    case GravacaoPrestador::Resultado::Recusado:
        // Another workstation saved the document since the check.
        avisar(g.mensagem);
        // The page is turned before the focus is set, since a box on a hidden page cannot take the
        // focus.
        TABGERAL->setCurrentIndex(0);
        (classeJuridica(d.classe) ? static_cast<QWidget *>(MSKCNPJ) : MSKCPF)->setFocus();
        return false;
    case GravacaoPrestador::Resultado::Perdido:
        registroPerdido();
        return false;
    case GravacaoPrestador::Resultado::CepAusente:
        // Another workstation deleted the postal code since it was chosen.
        ENDERECO->cepNaoLocalizado();
        return false;
    case GravacaoPrestador::Resultado::Gravado:
        break;
    }
    // After an inclusion this puts the new number on the screen, where dadosPrestador and
    // provedorEmAlteracao read it from then on.
    LBLCRS->setText(QString::number(g.crs));
    return true;
}

// ---- Search by a criterion -------------------------------------------------------------

void SIS_FRMCADASTRO_PSSERVICO::CMBSELPESQUISA_Click()
{
    const QString criterio = CMBSELPESQUISA->currentText();
    if (criterio.isEmpty())
        return;
    // Hidden before the criterion is examined, so the list of a former choice does not stay in
    // view for a criterion that has none.
    CMBPESQUISA->hide();
    // A code found for one criterion never searches another.
    LBLCODPESQUISA.clear();
    // The template's handling runs first for every criterion; the two that search by a value list
    // then add theirs on top.
    CadastroRazao::CMBSELPESQUISA_Click();
    if (criterio != u"ATUAÇÃO" && criterio != u"ATIVIDADE")
        return;
    std::vector<ItemLista> itens;
    if (criterio == u"ATUAÇÃO") {
        itens = atuacoes();
    } else {
        // The activities are copied into the same item type that atuacoes() returns, so one loop
        // below fills the box for either criterion.
        for (const partes::ItemCodigo &i : partes::itensComCodigo(QStringLiteral("SIS_RS_ATUA_ATIVIDADE"),
                                                                  QStringLiteral("NOME_ATIVIDADE"),
                                                                  QStringLiteral("cATCOM")))
            itens.push_back({i.nome, i.codigo});
    }
    CMBPESQUISA->clear();
    for (const ItemLista &i : itens)
        CMBPESQUISA->addItem(i.nome, QString::number(i.codigo));
    // Adding the first item to an empty combo box selects it. Going back to -1 leaves the box
    // blank until the user picks a value.
    CMBPESQUISA->setCurrentIndex(-1);
    CMBPESQUISA->show();
    CMBPESQUISA->setEnabled(true);
}

void SIS_FRMCADASTRO_PSSERVICO::CMBPESQUISA_Click()
{
    if (CMBPESQUISA->currentText().isEmpty())
        return;
    PESQUISA->AJUSTAR_GRIDSELRAZAO();
    // Emptied before the lookup, so a criterion other than the two below leaves no code from an
    // earlier choice behind.
    LBLCODPESQUISA.clear();
    // The code of the first row that bears the name, as the table holds it now:
    // a name whose row has gone since the list was filled finds no provider.
    if (CMBSELPESQUISA->currentText() == u"ATUAÇÃO")
        LBLCODPESQUISA = QString::number(db::OBTER_CODIGO(CMBPESQUISA->currentText(), QStringLiteral("SIS_RS_ATUA"),
                                                          QStringLiteral("NOME_ATUACAO"), QStringLiteral("cATUA")));
    else if (CMBSELPESQUISA->currentText() == u"ATIVIDADE")
        LBLCODPESQUISA = QString::number(db::OBTER_CODIGO(CMBPESQUISA->currentText(),
                                                          QStringLiteral("SIS_RS_ATUA_ATIVIDADE"),
                                                          QStringLiteral("NOME_ATIVIDADE"), QStringLiteral("cATCOM")));
    BTPESQUISAR->show();
}

// Replaces the template's condition outright, as the base version is not called: a criterion
// offered on this screen has to be one that condicaoPrestador handles.
db::Consulta SIS_FRMCADASTRO_PSSERVICO::condicaoDoCriterio(const QString &criterio, const QString &valor) const
{
    return condicaoPrestador(criterio, valor);
}

} // namespace arv::cadastros
