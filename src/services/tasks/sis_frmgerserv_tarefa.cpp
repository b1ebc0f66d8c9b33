#include "services/tasks/sis_frmgerserv.h"

#include "core/db/relogio.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "services/mail/correio_dados.h"
#include "services/tasks/gerserv_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// A task opened from the list (its detail and the party it is about) and the
// print staging of the list or of the task.

namespace arv::servicos {

namespace {

QString texto(const db::Campo &c)
{
    return c.value_or(QString());
}

} // namespace

QString SIS_FRMGERSERV::prioridadeEscolhida() const
{
    if (OPTSTATUSI->isChecked())
        return QStringLiteral("IMEDIATO");
    if (OPTSTATUSN->isChecked())
        return QStringLiteral("NORMAL");
    if (OPTSTATUSU->isChecked())
        return QStringLiteral("URGENTE");
    return QString();
}

void SIS_FRMGERSERV::MOSTRAR_DADOS()
{
    // The task picked from the list is the one read and shown, even when
    // another row was clicked meanwhile.
    const int linha = GRIDGERSERV->linhaAtual();
    if (mNR_GERSERV == 0 && GRIDGERSERV->linhasDados() > 0 && linha >= 1)
        mNR_GERSERV = GRIDGERSERV->texto(linha, 7).toInt();
    std::optional<TarefaLida> t;
    if (mNR_GERSERV != 0)
        t = lerTarefa(mNR_GERSERV);
    bool comParte = false;
    bool comContato = false;
    if (t) {
        if (t->STATUS == u"IMEDIATO")
            OPTSTATUSI->setChecked(true);
        else if (t->STATUS == u"NORMAL")
            OPTSTATUSN->setChecked(true);
        else if (t->STATUS == u"URGENTE")
            OPTSTATUSU->setChecked(true);
        else
            // No priority of the task shown before stands under this one.
            for (QRadioButton *o : {OPTSTATUSN, OPTSTATUSI, OPTSTATUSU}) {
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
        LBLREDATOR->setText(texto(t->NOME_REDATOR));
        LBLDATA->setText(texto::FORMATAR_DATA_INVERTIDA(texto(t->DT_EM)));
        LBLHORA->setText(texto(t->HORA));
        // The selected-task frame is hidden now: who wrote it and when stays in sight here.
        LBLREDACAO->setText(QStringLiteral("REDATOR: %1   DATA: %2   HORA: %3")
                                .arg(LBLREDATOR->text(), LBLDATA->text(), LBLHORA->text()));
        LBLCODUSER->setText(texto(t->CF));
        // The stored texts are shown as they are, also when no list item holds them.
        const auto mostrar = [](QComboBox *lista, const QString &valor) {
            int i = lista->findText(valor);
            if (i < 0 && !valor.isEmpty()) {
                lista->addItem(valor);
                i = lista->count() - 1;
            }
            lista->setCurrentIndex(i);
        };
        mostrar(CMBDESTINATARIO, texto(t->NOME_USUARIO));
        mostrar(CMBTIPOSERVICO, texto(t->TP_SERV));
        mostrar(CMBACAO, texto(t->ACAO));
        LBLCODTAREFA->setText(texto(t->CODIGO_TAREFA));
        if (const std::optional<QString> nome = nomeDaTarefa(t->CODIGO_TAREFA ? t->CODIGO_TAREFA->toInt() : 0))
            mostrar(CMBTAREFA, *nome);
        else
            CMBTAREFA->setCurrentIndex(-1);
        TXTASSUNTO->setPlainText(texto(t->TEXTO));
        // A task shows only its own party or contact, not those of the task
        // shown before it.
        for (QLineEdit *c : {TXTCONTATO, TXTENDERECO, TXTNUMERO, TXTCOMPLEMENTO, TXTBAIRRO, TXTEMail, TXTDDD})
            c->clear();
        for (ui::CaixaMascara *m : {MSKTEL, MSKFAX, MSKCEP})
            m->clear();
        CMBCIDADE->setCurrentIndex(-1);
        if (CMBCIDADE->isEditable())
            CMBCIDADE->clearEditText();
        LBLUF->clear();
        if (t->TIPO_RS && *t->TIPO_RS != u"NOVO") {
            comParte = true;
            mostrar(CMBTIPO, *t->TIPO_RS);
            LBLESPECIE->setText(texto(t->ESPECIE_RS));
            mostrar(CMBRAZAOSOCIAL, texto(t->RAZAO_SOCIAL));
            LblCodCLIFOR->setText(texto(t->CRS));
            guardar(QStringLiteral("S-0222-00024"), QStringLiteral("MOSTRAR_RAZAO"), [this] { MOSTRAR_RAZAO(); });
        } else {
            // A contact in no registry.
            LIMPAR_RAZAO();
            CMBTIPO->setCurrentIndex(-1);
            if (CMBTIPO->isEditable())
                CMBTIPO->clearEditText();
            LBLESPECIE->clear();
            comContato = t->RAZAO_SOCIAL.has_value();
            if (t->RAZAO_SOCIAL)
                TXTCONTATO->setText(*t->RAZAO_SOCIAL);
            TXTENDERECO->setText(texto(t->ENDERECO));
            TXTNUMERO->setText(texto(t->NUMERO));
            TXTCOMPLEMENTO->setText(texto(t->COMPLEMENTO));
            TXTBAIRRO->setText(texto(t->BAIRRO));
            mostrar(CMBCIDADE, texto(t->CIDADE));
            LBLUF->setText(texto(t->UF));
            TXTEMail->setText(texto(t->EMAIL));
            TXTDDD->setText(texto(t->DDD));
            if (t->FONE)
                MSKTEL->setText(*t->FONE);
            if (t->FAX)
                MSKFAX->setText(*t->FAX);
            if (t->CEP)
                MSKCEP->setText(*t->CEP);
        }
    }
    // The task opened is shown, not edited.
    FRAMSG->hide();
    TABGERAL->show();
    TABGERAL->setTabVisible(ABA_SERVICO, true);
    TABGERAL->setCurrentIndex(ABA_SERVICO);
    TABGERAL->setTabVisible(ABA_LISTA, false);
    for (QWidget *q : {static_cast<QWidget *>(FRAANOTAR), static_cast<QWidget *>(FRASTATUS),
                       static_cast<QWidget *>(FRATIPOSERVICO), static_cast<QWidget *>(FRAHELP),
                       static_cast<QWidget *>(FRAREDACAO), static_cast<QWidget *>(FRAASSUNTO)})
        q->show();
    FRAGERENTE->hide();
    for (QWidget *q : {static_cast<QWidget *>(FRAASSUNTO), static_cast<QWidget *>(FRAMSG),
                       static_cast<QWidget *>(FRAREDACAO), static_cast<QWidget *>(FRAANOTAR),
                       static_cast<QWidget *>(FRARAZAOSOCIAL), static_cast<QWidget *>(FRACONTATO)})
        q->setEnabled(false);
    if (comParte)
        mostrarQuadroRazao(FRARAZAOSOCIAL);
    if (comContato)
        mostrarQuadroRazao(FRACONTATO);
    for (QPushButton *b : {BTENVIAR, BTCANCELAR, BTLER, BtExcluir})
        b->show();
    for (QPushButton *b : {BTANOTAR, BtAlterar})
        b->hide();
    BTARQUIVAR->setVisible(CMBOPCAO->currentText() != u"SERVIÇO ARQUIVADO");
}

void SIS_FRMGERSERV::MOSTRAR_RAZAO()
{
    // The party is read by its stored code from the register the party-type map
    // gives its kind (clients, suppliers, employees, carriers, ...); a kind
    // without a register reads nothing.
    const std::optional<qint32> idtRS = db::tipoDoNome(CMBTIPO->currentText());
    bool ok = false;
    const qint32 crs = LblCodCLIFOR->text().toInt(&ok);
    const std::optional<ParteCorreio> p = idtRS && ok ? lerParteCorreio(*idtRS, crs) : std::nullopt;
    if (!p) {
        // A party whose details cannot be read (gone from its register, or of a
        // kind without one): nothing of a party shown before stays under its name.
        for (QLabel *l : {LBLENDERECO, LBLNR, LBLCOMPL, LBLBAIRRO, LBLFAX, LBLCIDADE, LBLFONE, LBLCELULAR, LBLUF1,
                          LBLEMAIL, LBLddd, LBLCEP})
            l->clear();
        return;
    }
    LBLENDERECO->setText(p->ENDERECO);
    LBLNR->setText(texto(p->NUMERO));
    LBLCOMPL->setText(texto(p->COMPLEMENTO));
    LBLBAIRRO->setText(p->BAIRRO);
    LBLFAX->setText(texto(p->FAX));
    LBLCIDADE->setText(p->CIDADE);
    LBLFONE->setText(texto(p->TELEFONE));
    // A manufacturer's record carries no mobile phone: the label stays as it was.
    if (CMBTIPO->currentText() != u"FABRICANTE")
        LBLCELULAR->setText(texto(p->CELULAR));
    LBLUF1->setText(p->UF);
    LBLEMAIL->setText(texto(p->EMAIL));
    LBLddd->setText(p->DDD);
    LBLCEP->setText(p->CEP);
}

void SIS_FRMGERSERV::IMPRESSAO()
{
    const bool sim = ui::PERGUNTAR(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), QStringLiteral("Atenção"), this);
    BtImp->hide();
    if (!sim)
        return;
    std::vector<LinhaImpressao> linhas;
    if (!GRIDGERSERV->isHidden()) {
        // The whole list on screen, one row per task.
        for (int i = 1; i <= GRIDGERSERV->linhasDados(); ++i) {
            LinhaImpressao l;
            bool ok = false;
            const qint32 nr = GRIDGERSERV->texto(i, 7).toInt(&ok);
            if (ok)
                l.NR_MSG = nr;
            l.STATUS = GRIDGERSERV->texto(i, 0);
            l.NOME_EMITENTE = GRIDGERSERV->texto(i, 1);
            l.DT_EM = QDate::fromString(GRIDGERSERV->texto(i, 2), u"dd/MM/yyyy");
            l.HORA = GRIDGERSERV->texto(i, 3);
            l.ASSUNTO = GRIDGERSERV->texto(i, 4);
            if (GRIDGERSERV->texto(i, 5) == u"NOVA MENSAGEM")
                l.SIT_SERV = QStringLiteral("E");
            l.NOME_REDATOR = GRIDGERSERV->texto(i, 6);
            linhas.push_back(std::move(l));
        }
    } else {
        // The task open on screen.
        LinhaImpressao l;
        if (mNR_GERSERV != 0)
            l.NR_MSG = mNR_GERSERV;
        l.STATUS = prioridadeEscolhida();
        l.NOME_REDATOR = sessao().usuario;
        l.DT_EM = sessao().data;
        l.HORA = db::horaBanco();
        bool ok = false;
        const qint32 cf = LBLCODUSER->text().toInt(&ok);
        if (ok)
            l.CF = cf;
        l.ASSUNTO = CMBACAO->currentText();
        l.TEXTO = TXTASSUNTO->toPlainText();
        l.NOME_USUARIO = CMBDESTINATARIO->currentText();
        linhas.push_back(std::move(l));
    }
    guardar(QStringLiteral("S-0222-00010"), QStringLiteral("GRAVAR_IMPRGERSERV "),
            [&] { GRAVAR_IMPRGERSERV(linhas); });
}

} // namespace arv::servicos
